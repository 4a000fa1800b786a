#include "listview.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDate>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QSaveFile>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "guarded.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/settings_file.h"
#include "values/sort_key.h"
#include "values/table_text.h"

namespace {

// How long appended rows are held before the view shows them together.
constexpr int kShowRowsDelayMs = 40;

}  // namespace

// Captions and rows of texts. The view sees only the rows shown so far; rows appended since
// are held until ShowHeldRows, which inserts them in one step. The view's rows are a list of
// row numbers (`order_`): the shown rows that pass the filter, sorted by precomputed keys of
// the sort column, so that neither a paint nor a compare parses a text.
class QxListViewModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(order_.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(captions_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid()) return {};
        return Cell(RowAt(index.row()), index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        return captions_.value(section);
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }
    void sort(int column, Qt::SortOrder order) override
    {
        sortColumn_ = column >= 0 && column < ColumnCount() ? column : -1;
        sortOrder_ = order;
        Reorder(0);
    }

    QString Cell(int row, int column) const
    {
        if (row < 0 || row >= static_cast<int>(rows_.size())) return {};
        return rows_[static_cast<size_t>(row)].value(column);
    }
    const QStringList& Row(int row) const { return rows_[static_cast<size_t>(row)]; }
    QString Instance(int row) const { return instances_.value(row); }
    bool HasInstances() const { return hasInstances_; }
    int HeldRowCount() const { return static_cast<int>(rows_.size()); }
    int ShownRowCount() const { return shown_; }
    int ColumnCount() const { return static_cast<int>(captions_.size()); }
    QString Caption(int column) const { return captions_.value(column); }
    bool IsHidden(int column) const { return hidden_.value(column); }
    const std::vector<int>& Order() const { return order_; }
    int RowAt(int place) const
    {
        return place >= 0 && place < static_cast<int>(order_.size()) ? order_[static_cast<size_t>(place)] : -1;
    }
    int PlaceOf(int row) const
    {
        const auto found = std::find(order_.begin(), order_.end(), row);
        return found == order_.end() ? -1 : static_cast<int>(found - order_.begin());
    }

    void SetCaptions(const QStringList& captions)
    {
        beginResetModel();
        captions_ = captions;
        hidden_ = QList<bool>(captions.size(), false);
        sortColumn_ = -1;
        keysColumn_ = -1;
        searchTexts_.clear();
        endResetModel();
    }
    void AddCaption(const QString& caption, bool hidden)
    {
        const int column = static_cast<int>(captions_.size());
        beginInsertColumns(QModelIndex(), column, column);
        captions_ << caption;
        hidden_ << hidden;
        searchTexts_.clear();
        endInsertColumns();
    }
    void Hold(const QStringList& row, const QString& instance)
    {
        rows_.push_back(row);
        instances_ << instance;
        hasInstances_ = hasInstances_ || !instance.isEmpty();
    }
    // `searchable`: the list is on the screen, where someone may type into its filter.
    void ShowHeld(bool searchable)
    {
        const int held = HeldRowCount();
        if (held == shown_) return;
        std::vector<int> arrived;
        for (int row = shown_; row < held; ++row) {
            // The search text is made batch by batch as the rows come, so that the first key
            // typed into the filter does not make it for every row at once (a list off the
            // screen makes it when a filter is set).
            if (searchable) SearchText(row);
            if (Passes(row)) arrived.push_back(row);
        }
        shown_ = held;
        if (arrived.empty()) return;
        const int first = static_cast<int>(order_.size());
        beginInsertRows(QModelIndex(), first, first + static_cast<int>(arrived.size()) - 1);
        order_.insert(order_.end(), arrived.begin(), arrived.end());
        endInsertRows();
        // Sorted: the batch joins the rows in their order, one layout change per batch.
        if (sortColumn_ >= 0) Reorder(first);
    }
    void ClearRows()
    {
        beginResetModel();
        rows_.clear();
        instances_.clear();
        hasInstances_ = false;
        order_.clear();
        keys_.clear();
        keysColumn_ = -1;
        searchTexts_.clear();
        shown_ = 0;
        endResetModel();
    }
    // Case-insensitive; a MAC address is found with or without separators.
    void SetFilter(const QString& text)
    {
        const QString needle = text.trimmed().toCaseFolded();
        if (needle == filter_) return;
        const bool narrowing = !filter_.isEmpty() && needle.contains(filter_);
        beginResetModel();
        filter_ = needle;
        filterDigits_.clear();
        bool hexOnly = !needle.isEmpty();
        for (QChar c : needle) {
            if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')))
                filterDigits_ += c;
            else if (c != QLatin1Char(':') && c != QLatin1Char('-') && c != QLatin1Char('.'))
                hexOnly = false;
        }
        if (!hexOnly) filterDigits_.clear();
        if (narrowing) {
            // A row the longer text finds was found by the shorter one: only the rows kept are
            // looked at, and they are in order already.
            std::vector<int> kept;
            kept.reserve(order_.size());
            for (int row : order_)
                if (Passes(row)) kept.push_back(row);
            order_.swap(kept);
        } else {
            order_.clear();
            for (int row = 0; row < shown_; ++row)
                if (Passes(row)) order_.push_back(row);
            SortOrder(0);
        }
        endResetModel();
    }

private:
    // Shown columns, folded, separated by a character no one types; MAC addresses again as
    // bare digits after a second separator.
    const QString& SearchText(int row)
    {
        while (searchTexts_.size() <= static_cast<size_t>(row)) {
            const QStringList& cells = rows_[searchTexts_.size()];
            QString text;
            QString macs;
            for (int column = 0; column < ColumnCount(); ++column) {
                if (IsHidden(column)) continue;
                const QString& cell = cells.value(column);
                text += cell.toCaseFolded();
                text += QChar(0x1f);
                const QString digits = MacDigits(cell);
                if (!digits.isEmpty()) macs += digits + QChar(0x1f);
            }
            if (!macs.isEmpty()) text += QChar(0x1e) + macs;
            searchTexts_.push_back(std::move(text));
        }
        return searchTexts_[static_cast<size_t>(row)];
    }
    bool Passes(int row)
    {
        if (filter_.isEmpty()) return true;
        const QString& text = SearchText(row);
        if (text.contains(filter_)) return true;
        if (filterDigits_.isEmpty() || filterDigits_ == filter_) return false;
        const qsizetype macs = text.indexOf(QChar(0x1e));
        return macs >= 0 && QStringView(text).mid(macs).contains(filterDigits_);
    }

    // The keys of the sort column for every shown row; the column's kind is decided again when
    // a row arrives that does not fit it (a text among numbers).
    void UpdateKeys()
    {
        bool fits = keysColumn_ == sortColumn_;
        for (size_t row = keys_.size(); fits && row < static_cast<size_t>(shown_); ++row)
            fits = CellFits(keysKind_, Cell(static_cast<int>(row), sortColumn_));
        if (!fits) {
            QStringList cells;
            cells.reserve(shown_);
            for (int row = 0; row < shown_; ++row) cells << Cell(row, sortColumn_);
            keysKind_ = KindOf(cells);
            keysColumn_ = sortColumn_;
            keys_.clear();
        }
        keys_.reserve(static_cast<size_t>(shown_));
        for (auto row = static_cast<int>(keys_.size()); row < shown_; ++row)
            keys_.push_back(SortKey(keysKind_, Cell(row, sortColumn_)));
    }
    // Sorts order_ of which the places before `sorted` are in order already (0: none are).
    // Equal keys keep the order the rows came in, both ways.
    void SortOrder(size_t sorted)
    {
        if (sortColumn_ < 0) {
            std::sort(order_.begin(), order_.end());
            return;
        }
        UpdateKeys();
        const bool descending = sortOrder_ == Qt::DescendingOrder;
        auto before = [this, descending](int a, int b) {
            const QByteArray& ka = keys_[static_cast<size_t>(a)];
            const QByteArray& kb = keys_[static_cast<size_t>(b)];
            return descending ? kb < ka : ka < kb;
        };
        if (keysColumn_ != sortColumn_ || sorted == 0 || sorted > order_.size()) {
            std::sort(order_.begin(), order_.end());
            std::stable_sort(order_.begin(), order_.end(), before);
            return;
        }
        const auto middle = order_.begin() + static_cast<std::ptrdiff_t>(sorted);
        std::stable_sort(middle, order_.end(), before);
        std::inplace_merge(order_.begin(), middle, order_.end(), before);
    }
    // A new order of the same rows; the selection and the current row move with their rows.
    void Reorder(size_t sorted)
    {
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        const std::vector<int> before = order_;
        // A kind that changed with the batch sorts everything again.
        const CellKind kind = keysKind_;
        const int keysColumn = keysColumn_;
        if (sortColumn_ >= 0) {
            UpdateKeys();
            if (kind != keysKind_ || keysColumn != keysColumn_) sorted = 0;
        }
        SortOrder(sorted);
        const QModelIndexList moved = persistentIndexList();
        if (!moved.isEmpty()) {
            std::vector<int> place(static_cast<size_t>(HeldRowCount()), -1);
            for (size_t i = 0; i < order_.size(); ++i) place[static_cast<size_t>(order_[i])] = static_cast<int>(i);
            QModelIndexList to;
            to.reserve(moved.size());
            for (const QModelIndex& index : moved) {
                const int row = before[static_cast<size_t>(index.row())];
                to << this->index(place[static_cast<size_t>(row)], index.column());
            }
            changePersistentIndexList(moved, to);
        }
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

    QStringList captions_;
    QList<bool> hidden_;
    std::vector<QStringList> rows_;
    QStringList instances_;
    bool hasInstances_ = false;
    int shown_ = 0;
    std::vector<int> order_;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    int keysColumn_ = -1;
    CellKind keysKind_ = CellKind::Text;
    std::vector<QByteArray> keys_;
    QString filter_;
    QString filterDigits_;
    std::vector<QString> searchTexts_;
};

// The column captions under a bar with the filter field, the count of rows it keeps and
// "Export...": the bar is part of every list, with no place needed in a page's layout.
class QxListHeader : public QHeaderView {
public:
    explicit QxListHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent), bar_(new QWidget(this))
    {
        auto* layout = new QHBoxLayout(bar_);
        layout->setContentsMargins(1, 1, 1, 1);
        layout->setSpacing(6);
        Field = new QLineEdit(bar_);
        Field->setObjectName(QStringLiteral("ListFilter"));
        Field->setPlaceholderText(QStringLiteral("Filter (Ctrl+F)"));
        Field->setClearButtonEnabled(true);
        // Not in the page's tab order: Ctrl+F reaches it.
        Field->setFocusPolicy(Qt::ClickFocus);
        Count = new QLabel(bar_);
        Count->setObjectName(QStringLiteral("ListFilterCount"));
        Export = new QToolButton(bar_);
        Export->setObjectName(QStringLiteral("ListExport"));
        Export->setText(QStringLiteral("Export..."));
        Export->setAutoRaise(true);
        Export->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(Field, 1);
        layout->addWidget(Count);
        layout->addWidget(Export);
        setViewportMargins(0, BarHeight(), 0, 0);
    }
    QSize sizeHint() const override
    {
        QSize hint = QHeaderView::sizeHint();
        hint.rheight() += BarHeight();
        return hint;
    }

    QLineEdit* Field;
    QLabel* Count;
    QToolButton* Export;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QHeaderView::resizeEvent(event);
        bar_->setGeometry(0, 0, width(), BarHeight());
    }

private:
    int BarHeight() const { return bar_->sizeHint().height(); }

    QWidget* bar_;
};

QxListView::QxListView(QWidget* parent)
    : QTableView(parent), model_(new QxListViewModel(this)), showRowsTimer_(new QTimer(this))
{
    auto* header = new QxListHeader(this);
    setHorizontalHeader(header);
    setModel(model_);
    filter_ = header->Field;
    filterCount_ = header->Count;
    // Unsorted until a header is clicked; the third click gives the rows their own order back.
    header->setSortIndicatorClearable(true);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->setSortIndicatorShown(true);
    header->setSectionsClickable(true);
    setSortingEnabled(true);
    setShowGrid(true);
    setWordWrap(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMouseTracking(true);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    // Fixed rows and columns: appending a row never measures the others.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The selected row stays marked while another control has the focus.
    QPalette colours = palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Active, QPalette::Highlight));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     colours.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(colours);

    showRowsTimer_->setSingleShot(true);
    showRowsTimer_->setInterval(kShowRowsDelayMs);
    connect(showRowsTimer_, &QTimer::timeout, this, [this] { RunAndReport([this] { ShowHeldRows(); }); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection& deselected) {
                if (keepingSelection_) return;
                RunAndReport([&] {
                    for (const QModelIndex& index : deselected.indexes())
                        if (index.column() == 0) emit ItemSelected(model_->RowAt(index.row()), false);
                    for (const QModelIndex& index : selected.indexes())
                        if (index.column() == 0) emit ItemSelected(model_->RowAt(index.row()), true);
                    NoteSelection();
                });
            });

    connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) { RunAndReport([&] { SetFilter(text); }); });
    connect(header->Export, &QToolButton::clicked, this, [this] { RunAndReport([this] { ExportRows(); }); });
    auto* find = new QAction(this);
    find->setShortcut(QKeySequence::Find);
    find->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(find, &QAction::triggered, this, [this] {
        filter_->setFocus(Qt::ShortcutFocusReason);
        filter_->selectAll();
    });
    addAction(find);
    filter_->installEventFilter(this);
    ShowFilterCount();
    // A width a person sets is the width of that column on that page from now on.
    connect(header, &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        if (sizing_ || size <= 0 || column >= ColumnCount() || isColumnHidden(column)) return;
        ksw::platform::WriteSetting(WidthsSection(), ColumnCaption(column), QString::number(size));
    });
}

// The page (its window's class or name, as the window title carries the agent) and the
// table (its captions).
QString QxListView::WidthsSection() const
{
    const QWidget* page = window();
    QString name = page && !page->objectName().isEmpty() ? page->objectName()
                                                          : QString::fromLatin1(page ? page->metaObject()->className() : "");
    QStringList captions;
    for (int column = 0; column < ColumnCount(); ++column) captions << ColumnCaption(column);
    const QByteArray table = QCryptographicHash::hash(captions.join(QLatin1Char('\t')).toUtf8(), QCryptographicHash::Md5);
    return QStringLiteral("ColumnWidths.%1.%2.%3").arg(name, objectName(), QString::fromLatin1(table.toHex().left(12)));
}

void QxListView::FitColumns()
{
    if (model_->rowCount() == 0) return;
    fitted_ = true;
    const QScopedValueRollback programSizes(sizing_, true);
    const QMap<QString, QString> saved = ksw::platform::ReadSettings(WidthsSection());
    const QFontMetrics metrics = fontMetrics();
    const int margin = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 8;
    const int widest = std::max(viewport()->width() / 2, 30 * metrics.averageCharWidth());
    // The first rows stand for the rest: measuring thousands would stall the window.
    const int sample = std::min(model_->rowCount(), 200);
    for (int column = 0; column < ColumnCount(); ++column) {
        if (isColumnHidden(column)) continue;
        if (saved.contains(ColumnCaption(column))) {
            bool ok = false;
            const int width = saved.value(ColumnCaption(column)).toInt(&ok);
            if (ok && width > 0) {
                setColumnWidth(column, width);
                continue;
            }
        }
        if (!fitToRows_.value(column)) continue;
        int width = columnWidth(column);
        for (int place = 0; place < sample; ++place)
            width = std::max(width, metrics.horizontalAdvance(Cell(RowAtPlace(place), column)) + margin);
        setColumnWidth(column, std::min(width, widest));
    }
}

bool QxListView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != filter_) return QTableView::eventFilter(watched, event);
    // Escape clears the filter and Enter goes to the rows: neither reaches the page (a dialog
    // would close, a default button would be pressed).
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool leave = key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down;
        if (!leave) return false;
        event->accept();
        if (event->type() == QEvent::KeyPress) {
            if (key == Qt::Key_Escape) filter_->clear();
            setFocus(Qt::OtherFocusReason);
        }
        return true;
    }
    return false;
}

int QxListView::ColumnCount() const
{
    return model_->ColumnCount();
}

void QxListView::ClearColumns()
{
    model_->SetCaptions({});
    fitToRows_.clear();
    fitted_ = false;
}

void QxListView::AddColumn(const QString& caption, int width)
{
    model_->AddCaption(caption, width == 0);
    const int column = model_->ColumnCount() - 1;
    fitToRows_ << (width < 0);
    const QScopedValueRollback programSizes(sizing_, true);
    if (width == 0) {
        setColumnHidden(column, true);
        return;
    }
    setColumnHidden(column, false);
    if (width < 0) {
        // Fits the caption once; rows never resize the columns.
        const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
        width = horizontalHeader()->fontMetrics().horizontalAdvance(caption) + 4 * margin + 8;
    }
    setColumnWidth(column, width);
}

QString QxListView::ColumnCaption(int column) const
{
    return model_->Caption(column);
}

int QxListView::RowCount() const
{
    return model_->HeldRowCount();
}

void QxListView::ClearRows()
{
    showRowsTimer_->stop();
    const bool hadRows = model_->HeldRowCount() > 0;
    // A model reset drops the selection without telling anyone.
    model_->ClearRows();
    if (hadRows) emit Changed();
    ShowFilterCount();
    NoteSelection();
}

void QxListView::NoteSelection()
{
    const int row = SelectedRow();
    if (row == selectedRow_) return;
    selectedRow_ = row;  // before the signal: a handler may change the selection again
    emit SelectionChanged(row);
}

void QxListView::AddRow(const QStringList& texts, const QString& instance)
{
    model_->Hold(texts, instance);
    if (model_->ShownRowCount() == 0 && isVisible())
        ShowHeldRows();  // the first row at once: the user sees the walk has started
    else if (!showRowsTimer_->isActive())
        showRowsTimer_->start();
    emit Changed();
}

bool QxListView::HasHeldRows() const
{
    return model_->HeldRowCount() > model_->ShownRowCount();
}

void QxListView::ShowHeldRows()
{
    showRowsTimer_->stop();
    if (!HasHeldRows()) return;
    model_->ShowHeld(isVisible());
    if (!fitted_) FitColumns();
    ShowFilterCount();
    emit RowsShown();
}

void QxListView::showEvent(QShowEvent* event)
{
    ShowHeldRows();
    QTableView::showEvent(event);
}

QStringList QxListView::RowTexts(int row) const
{
    if (row < 0 || row >= model_->HeldRowCount()) return {};
    return model_->Row(row);
}

QString QxListView::Cell(int row, int column) const
{
    return model_->Cell(row, column);
}

int QxListView::SelectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : model_->RowAt(rows.first().row());
}

void QxListView::SelectRow(int row)
{
    ShowHeldRows();
    const int place = row >= 0 && row < model_->ShownRowCount() ? model_->PlaceOf(row) : -1;
    if (place < 0) {
        ClearSelection();
        return;
    }
    const QModelIndex index = model_->index(place, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

void QxListView::ClearSelection()
{
    selectionModel()->clearSelection();
}

void QxListView::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    RunAndReport([&] { emit MouseMoved(index.isValid() ? model_->RowAt(index.row()) : -1); });
}

void QxListView::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
    // A click beside the rows lets go of the row: the view itself would keep it selected.
    if (!indexAt(event->position().toPoint()).isValid()) ClearSelection();
    RunAndReport([&] { emit Clicked(); });
}

void QxListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    RunAndReport([&] { emit DoubleClicked(); });
}

int QxListView::VisibleRowCount() const
{
    return model_->rowCount();
}

int QxListView::RowAtPlace(int place) const
{
    return model_->RowAt(place);
}

int QxListView::PlaceOfRow(int row) const
{
    return row >= 0 && row < model_->ShownRowCount() ? model_->PlaceOf(row) : -1;
}

QLineEdit* QxListView::FilterField() const
{
    return filter_;
}

void QxListView::SetFilter(const QString& text)
{
    if (filter_->text() != text) {
        filter_->setText(text);  // comes back here through textChanged
        return;
    }
    // A row still shown stays selected without telling anyone: the page already shows it.
    const int selected = SelectedRow();
    model_->SetFilter(text);
    const int place = PlaceOfRow(selected);
    if (place >= 0) {
        keepingSelection_ = true;
        const QModelIndex index = model_->index(place, 0);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        keepingSelection_ = false;
        scrollTo(index);
    }
    ShowFilterCount();
    NoteSelection();
}

void QxListView::ShowFilterCount()
{
    const bool filtering = !filter_->text().trimmed().isEmpty();
    filterCount_->setText(filtering ? QStringLiteral("%1 of %2 rows").arg(model_->rowCount()).arg(model_->ShownRowCount())
                                    : QString());
}

QString QxListView::CellText(int row, int column) const
{
    return model_->Cell(row, column);
}

QString QxListView::RowsText(const std::vector<int>& rows) const
{
    TableText table;
    std::vector<int> columns;
    for (int column = 0; column < ColumnCount(); ++column)
        if (!isColumnHidden(column)) columns.push_back(column);
    for (int column : columns) table.captions << ColumnCaption(column);
    for (int row : rows) {
        QStringList cells;
        for (int column : columns) cells << Cell(row, column);
        table.rows.push_back(cells);
    }
    return TsvText(table);
}

QString QxListView::SelectedRowsText() const
{
    const int row = SelectedRow();
    return row < 0 ? QString() : RowsText({row});
}

QString QxListView::VisibleRowsText() const
{
    return RowsText(model_->Order());
}

void QxListView::CopyText(const QString& text) const
{
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

void QxListView::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::Copy) {
        RunAndReport([this] { CopyText(SelectedRowsText()); });
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void QxListView::contextMenuEvent(QContextMenuEvent* event)
{
    // The position is the viewport's.
    const QPoint at = event->pos();
    const QModelIndex index = viewport()->rect().contains(at) ? indexAt(at) : QModelIndex();
    const int row = index.isValid() ? model_->RowAt(index.row()) : -1;
    const int column = index.column();
    // Not exec(): a menu's own event loop would let the page close under it.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy = menu->addAction(QStringLiteral("Copy"), this, [this] { RunAndReport([this] { CopyText(SelectedRowsText()); }); });
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(SelectedRow() >= 0);
    QAction* cell = menu->addAction(QStringLiteral("Copy Cell"), this, [this, row, column] {
        RunAndReport([&] { CopyText(Cell(row, column)); });
    });
    cell->setEnabled(row >= 0);
    menu->addAction(QStringLiteral("Copy All Rows"), this, [this] { RunAndReport([this] { CopyText(VisibleRowsText()); }); })
        ->setEnabled(model_->rowCount() > 0);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Export..."), this, [this] { RunAndReport([this] { ExportRows(); }); });
    if (row >= 0 && charted_ && chart_ && charted_(row)) {
        menu->addSeparator();
        menu->addAction(QStringLiteral("Chart counters"), this, [this, row] {
            RunAndReport([&] {
                if (chart_ && row < RowCount()) chart_(row);
            });
        });
    }
    menu->popup(event->globalPos());
    event->accept();
}

void QxListView::SetExportSource(std::function<QString()> source)
{
    exportSource_ = std::move(source);
}

void QxListView::SetRowChart(std::function<bool(int)> charted, std::function<void(int)> chart)
{
    charted_ = std::move(charted);
    chart_ = std::move(chart);
}

bool QxListView::ExportRows()
{
    ShowHeldRows();
    // "<page> <agent> <date>.csv" (most page captions name the agent already), without the
    // characters file systems refuse.
    QStringList parts;
    const QString page = window() ? window()->windowTitle() : QString();
    if (!page.isEmpty()) parts << page;
    const QString source = exportSource_ ? exportSource_() : QString();
    if (!source.isEmpty() && !page.contains(source)) parts << source;
    parts << QDate::currentDate().toString(Qt::ISODate);
    const QString name = FileNameText(parts.join(QLatin1Char(' ')));

    SaveFileRequest request;
    request.owner = this;
    request.caption = QStringLiteral("Export");
    request.suggestedPath = name + QStringLiteral(".csv");
    request.filters = QStringLiteral("CSV (*.csv);;JSON (*.json)");
    const QPointer<QxListView> self(this);
    const QString path = AskSaveFileName(request);
    // The dialog let events run: the list may be gone.
    if (!self || path.isEmpty()) return false;

    TableText table;
    std::vector<int> columns;
    for (int column = 0; column < ColumnCount(); ++column)
        if (!isColumnHidden(column)) columns.push_back(column);
    for (int column : columns) table.captions << ColumnCaption(column);
    for (int row : model_->Order()) {
        QStringList cells;
        for (int column : columns) cells << Cell(row, column);
        table.rows.push_back(std::move(cells));
        if (model_->HasInstances()) table.instances << model_->Instance(row);
    }
    const bool json = QFileInfo(path).suffix().compare(QLatin1String("json"), Qt::CaseInsensitive) == 0;
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(json ? JsonText(table) : CsvText(table)) >= 0 && file.commit())
        return true;
    ShowMessage(this, QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    return false;
}
