/*
 * Binds variables of the request's list, or byte ranges of them, to widgets and moves values both
 * ways. NewBinding records each bind call. FillBinding turns a variable's Value text into control
 * contents, going through raw octets when a part, several edits or bits are bound. CollectVariable
 * rebuilds the Value from the controls before a write. With a list view, BeforeGet fixes the
 * column layout and clears the rows, RowReceived adds one row per table row together with what it
 * was decoded from, and selecting a row copies it back into the values and fills the controls.
 */
#include "request2edits.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>

#include "control_binding.h"
#include "counter_chart.h"
#include "editconstraint.h"
#include "guarded.h"
#include "listview.h"
#include "optionlist_widgets.h"
#include "radiogroup.h"
#include "snmp/errors.h"
#include "values/optionlist.h"
#include "values/valuetext.h"

namespace {

// Marker a Value holds when a row lacked the variable. FillBinding shows it unchanged in every
// binding of that variable. CollectVariable writes it back when the controls show nothing else.
const QString kNotDone = QStringLiteral("(NOTDONE)");

// Conversions of a format string: "%" followed by one of the kinds of field.
int CountConversions(const QString& format)
{
    // Counts each "%" followed by s, h, i, u, f or n. For "%i.%i.%i.%i" this gives 4, so
    // BindPartEdits keeps the first four edits it is given. The expression is static, so it is
    // built once and reused by every call.
    static const QRegularExpression conversion(QStringLiteral("%[shiufn]"));
    return static_cast<int>(format.count(conversion));
}

}  // namespace

// The edit constraint gets the same owner window as the binding. SetConstraintOwner can move it to
// another window later.
QxSNMPRequest2Edits::QxSNMPRequest2Edits(QWidget* owner)
    : QxSNMPRequest2Controls(owner), constraint_(std::make_unique<QxEditConstraint>(owner, true))
{
}

QxSNMPRequest2Edits::~QxSNMPRequest2Edits() = default;

// Bindings store positions in the list, not pointers. After a new list is assigned, each binding
// refers to whatever variable now sits at its position.
void QxSNMPRequest2Edits::SetVarList(const QxSNMPVarList& list)
{
    Vars().Assign(list);
}

// ---- Bind calls -----------------------------------------------------------------------------

QxSNMPRequest2Edits::Binding& QxSNMPRequest2Edits::NewBinding(int var, int offset, uint32_t partType,
                                                              const QxOptionList* options)
{
    // The position is checked before Get, so a bad index raises AppException with the position in
    // its text instead of reaching the list.
    if (var < 0 || var >= Vars().GetCount())
        throw AppException(QStringLiteral("No variable at position %1 of the list!").arg(var), LibErr::Unknown);
    const QxSNMPVar& v = Vars().Get(var);
    auto binding = std::make_unique<Binding>();
    binding->var = var;
    binding->offset = offset;
    binding->partType = partType;
    // A binding is whole only at offset 0 and with the variable's own type. Offset 2, or offset 0
    // with another part type, makes it a part that is converted through raw octets.
    binding->whole = offset == 0 && partType == v.Type;
    // Options passed in win. Otherwise a whole binding falls back to the variable's own list, and
    // a part gets none, since the variable's labels describe the whole value.
    binding->options = options ? options : binding->whole ? v.Options : nullptr;
    // Bindings are held by unique_ptr, so the reference returned stays valid when later bind calls
    // grow the vector.
    bindings_.push_back(std::move(binding));
    return *bindings_.back();
}

void QxSNMPRequest2Edits::BindPart(int var, int offset, uint32_t partType, const QxOptionList* options,
                                   QWidget* control, QWidget* companion)
{
    // An out-of-range position leaves v null, so the option checks below see no list. NewBinding
    // then raises for the position when no option check has raised first.
    const QxSNMPVar* v = var >= 0 && var < Vars().GetCount() ? &Vars().Get(var) : nullptr;
    // Same choice of list as NewBinding makes, so the list checked here is the one the binding
    // will store.
    const QxOptionList* list = options ? options : (v && offset == 0 && partType == v->Type ? v->Options : nullptr);
    auto* comboBox = qobject_cast<QComboBox*>(control);
    auto* radioGroup = qobject_cast<QxRadioGroup*>(control);
    auto* companionEdit = qobject_cast<QLineEdit*>(companion);
    // A combo box or radio group picks from a list and needs one. A list of kind Prefix also needs
    // a QLineEdit companion. Both checks raise before NewBinding, so a failed call leaves no
    // half-made binding.
    if (comboBox || radioGroup) {
        if (!list) RaiseLibraryError(LibErr::NoOptionList);
        if (list->Kind() == OptionKind::Prefix && !companionEdit) RaiseLibraryError(LibErr::TooFewControls);
    }
    Binding& binding = NewBinding(var, offset, partType, options);
    binding.controls << control;
    binding.companion = companionEdit;
    // The widget is filled with the list's entries once, at bind time. Changing the list
    // afterwards does not refill it.
    if (comboBox) FillComboBox(*list, comboBox);
    if (radioGroup) FillRadioGroup(*list, radioGroup);
}

void QxSNMPRequest2Edits::BindControl(int var, QWidget* control)
{
    if (var < 0 || var >= Vars().GetCount())
        throw AppException(QStringLiteral("No variable at position %1 of the list!").arg(var), LibErr::Unknown);
    BindPart(var, 0, Vars().Get(var).Type, nullptr, control);
}

void QxSNMPRequest2Edits::BindComboBox(int var, QComboBox* comboBox, QLineEdit* companion)
{
    // The combo box is made non-editable before the position is checked, so it stays non-editable
    // even when the check raises.
    comboBox->setEditable(false);
    if (var < 0 || var >= Vars().GetCount())
        throw AppException(QStringLiteral("No variable at position %1 of the list!").arg(var), LibErr::Unknown);
    BindPart(var, 0, Vars().Get(var).Type, nullptr, comboBox, companion);
}

void QxSNMPRequest2Edits::BindPartComboBox(int var, int offset, uint32_t partType, const QxOptionList* options,
                                           QComboBox* comboBox, QLineEdit* companion)
{
    comboBox->setEditable(false);
    BindPart(var, offset, partType, options, comboBox, companion);
}

void QxSNMPRequest2Edits::BindEdits(int var, const QString& format, const QList<QLineEdit*>& edits)
{
    if (var < 0 || var >= Vars().GetCount())
        throw AppException(QStringLiteral("No variable at position %1 of the list!").arg(var), LibErr::Unknown);
    BindPartEdits(var, 0, Vars().Get(var).Type, nullptr, format, edits);
}

void QxSNMPRequest2Edits::BindPartEdits(int var, int offset, uint32_t partType, const QxOptionList* options,
                                        const QString& format, const QList<QLineEdit*>& edits)
{
    // Only as many edits as the format has conversions are bound; extra ones are ignored. With
    // fewer edits than conversions, all of them go to Attach, which may raise before anything is
    // bound.
    const QList<QLineEdit*> fields = edits.mid(0, CountConversions(format));
    constraint_->Attach(format, fields);  // raises before anything is bound
    Binding& binding = NewBinding(var, offset, partType, options);
    // Edits are stored in format order, so the k-th conversion reads and writes the k-th edit.
    for (QLineEdit* edit : fields) binding.controls << edit;
}

void QxSNMPRequest2Edits::BindBitList(int var, const QString& bitIndexes, const QList<QCheckBox*>& checkBoxes)
{
    if (var < 0 || var >= Vars().GetCount())
        throw AppException(QStringLiteral("No variable at position %1 of the list!").arg(var), LibErr::Unknown);
    QxIntNumList bits;
    bits.Delimiter = ',';
    bits.Parse(bitIndexes);
    // Each parsed index needs its own check box. Check boxes beyond the number of indexes are left
    // unbound.
    if (checkBoxes.size() < static_cast<qsizetype>(bits.Count())) RaiseLibraryError(LibErr::TooFewControls);
    Binding& binding = NewBinding(var, 0, Vars().Get(var).Type, nullptr);
    // Check box k is paired with the k-th index parsed. For example, "0,8" binds the first box to
    // bit 0 and the second to bit 8.
    for (uint32_t k = 0; k < bits.Count(); ++k) {
        binding.controls << checkBoxes[static_cast<qsizetype>(k)];
        binding.bitIndexes.push_back(bits.Get(k));
    }
}

// Removes every binding of the variable, not just the first. Its line edits and its companion are
// detached from the constraint before the binding is destroyed.
void QxSNMPRequest2Edits::Unbind(int var)
{
    for (auto it = bindings_.begin(); it != bindings_.end();) {
        if ((*it)->var != var) {
            ++it;
            continue;
        }
        for (const QPointer<QWidget>& control : (*it)->controls)
            if (auto* edit = qobject_cast<QLineEdit*>(control.data())) constraint_->Detach(edit);
        if ((*it)->companion) constraint_->Detach((*it)->companion);
        it = bindings_.erase(it);
    }
}

void QxSNMPRequest2Edits::SetConstraintOwner(QWidget* owner)
{
    constraint_->SetOwner(owner);
}

// ---- Controls -------------------------------------------------------------------------------

void QxSNMPRequest2Edits::FillControls(int var)
{
    // A var of -1 fills every binding. Bindings whose controls are gone (ControlsAlive false) are
    // skipped.
    for (const auto& binding : bindings_)
        if ((var < 0 || binding->var == var) && binding->ControlsAlive()) FillBinding(*binding);
}

void QxSNMPRequest2Edits::FillBinding(Binding& binding)
{
    const QxSNMPVar& v = Vars().Get(binding.var);
    // An excluded variable's controls keep whatever they already show.
    if (v.Access & AccessExcluded) return;
    // Labels are first turned back into the stored value text, so that the conversion to octets
    // sees the value. The binding's own options relabel the text further down.
    QString text = v.Options ? v.Options->LabelToValue(v.Value) : v.Value;
    if (text == kNotDone) {
        // No part of a value that is not there; every binding of it shows the marker.
        ControlValues::Fill(binding, text, {}, *constraint_);
        return;
    }
    QByteArray raw;
    // Octets are needed when several edits share one value or when bits are bound. A single
    // control on a whole value takes the text as it is.
    const bool needsRaw = binding.controls.size() > 1 || !binding.bitIndexes.empty();
    if (!binding.whole) {
        // A part is cut from the octets of the whole value at its offset and size for its part
        // type, then shown as text of that type.
        raw = ExtractPart(TextToRaw(text, v.Type), binding.offset, binding.partType);
        text = RawToText(raw, binding.partType);
    } else if (needsRaw) {
        raw = TextToRaw(text, v.Type);
    }
    if (binding.options) text = binding.options->ValueToLabel(text);
    ControlValues::Fill(binding, text, raw, *constraint_);
}

// Only variables for which IsWritten holds are rebuilt; every other Value is left as it is.
void QxSNMPRequest2Edits::CollectControls(int var)
{
    for (int i = 0; i < Vars().GetCount(); ++i)
        if ((var < 0 || i == var) && Vars().IsWritten(i)) CollectVariable(i);
}

void QxSNMPRequest2Edits::CollectVariable(int var)
{
    QxSNMPVar& v = Vars().Get(var);
    bool bound = false;
    bool collected = false;
    bool notDone = false;
    QByteArray raw;
    for (const auto& binding : bindings_) {
        if (binding->var != var || !binding->ControlsAlive()) continue;
        // The first live binding sets raw from the value as read, so a part binding replaces only
        // its own octets and the rest go back unchanged. A display string starts empty instead.
        if (!bound) {
            bound = true;
            // A display string is rebuilt from its controls alone.
            if (v.Type != VarType::DisplayString) raw = TextToRaw(v.Options ? v.Options->LabelToValue(v.Value) : v.Value, v.Type);
        }
        // Controls that still show a row's missing value hold nothing the user gave.
        if (ControlValues::ShowsUntouchedNotDone(*binding)) {
            // The marker counts only if no other binding of the same variable gives input.
            notDone = true;
            continue;
        }
        collected = true;
        QByteArray part;
        if (!binding->bitIndexes.empty()) {
            part = ControlValues::CollectBits(*binding);
        } else {
            QString text;
            if (!ControlValues::ReadText(*binding, text)) continue;
            if (binding->options) text = binding->options->LabelToValue(text);
            part = TextToRaw(text, binding->partType);
            if (binding->whole) {
                // The whole value is what the control holds: a shorter octet string or OID
                // must not keep the tail of the old one.
                raw = part;
                continue;
            }
        }
        // Bits go back as the octets of the bound bits (a port list bound to its 32 ports as
        // four, a map of eight bits as one); a value read longer keeps its tail, since raw
        // started from the octets read.
        const qsizetype end = binding->offset + part.size();
        // For example, offset 4 with a 2-octet part on 3 octets of raw grows raw to 6 octets,
        // zero-filled from position 3, and the part is then written over positions 4 and 5.
        if (raw.size() < end) raw.append(end - raw.size(), '\0');
        raw.replace(binding->offset, part.size(), part);
    }
    if (!bound) return;
    // Only markers and no input: the variable goes back as the marker, not as octets rebuilt from
    // the old value.
    if (notDone && !collected) {
        v.Value = kNotDone;
        return;
    }
    // The octets become text of the variable's type, and the variable's own labels are applied
    // last, mirroring how FillBinding undid them.
    v.Value = RawToText(raw, v.Type);
    if (v.Options) v.Value = v.Options->ValueToLabel(v.Value);
}

// Companions are enabled and disabled along with their controls. Destroyed controls are skipped
// through their QPointer.
void QxSNMPRequest2Edits::EnableControls(bool enable)
{
    for (const auto& binding : bindings_) {
        for (const QPointer<QWidget>& control : binding->controls)
            if (control) control->setEnabled(enable);
        if (binding->companion) binding->companion->setEnabled(enable);
    }
}

// ---- List view ------------------------------------------------------------------------------

void QxSNMPRequest2Edits::SetListView(QxListView* listView, bool enableOnSelect)
{
    // The previous view's connection is dropped first, so only the current view drives this
    // binding.
    disconnect(listViewConnection_);
    listView_ = listView;
    EnableOnSelect = enableOnSelect;
    if (!listView) return;
    listViewConnection_ = connect(listView, &QxListView::ItemSelected, this,
                                  Guarded([this](int row, bool selected) { ListItemSelected(row, selected); }));
    // An exported file's name carries the agent the rows came from.
    listView->SetExportSource([binding = QPointer<QxSNMPRequest2Edits>(this)] {
        return binding ? binding->Request().Device.Address : QString();
    });
    // The callbacks hold a QPointer. If the view outlives the binding, RowCharted then reports
    // false and OpenChart does nothing, instead of reaching a deleted object.
    const QPointer<QxSNMPRequest2Edits> binding(this);
    listView->SetRowChart([binding](int row) { return binding && binding->RowCharted(row); },
                          [binding](int row) {
                              if (binding) binding->OpenChart(row);
                          });
    SetUpColumns();
}

std::vector<int> QxSNMPRequest2Edits::ColumnsOfVars() const
{
    // The layout captured at the last read is used while it still has one entry per variable.
    // Otherwise the layout is computed from the current access flags.
    if (rowColumns_.size() == static_cast<size_t>(Vars().GetCount())) return rowColumns_;
    return ColumnsByAccess();
}

// Hidden columns come first, then shown ones, each group in list order. For example, variables
// [shown, hidden, shown] get the columns [1, 0, 2].
std::vector<int> QxSNMPRequest2Edits::ColumnsByAccess() const
{
    const QxSNMPVarList& vars = Vars();
    std::vector<int> columns(static_cast<size_t>(vars.GetCount()), -1);
    int column = 0;
    for (int i = 0; i < vars.GetCount(); ++i)
        if (vars.IsHiddenColumn(i)) columns[static_cast<size_t>(i)] = column++;
    for (int i = 0; i < vars.GetCount(); ++i)
        if (vars.IsShownColumn(i)) columns[static_cast<size_t>(i)] = column++;
    return columns;
}

void QxSNMPRequest2Edits::SetUpColumns()
{
    if (!listView_) return;
    const QxSNMPVarList& vars = Vars();
    // Columns are rebuilt only when the view has fewer than the list needs. A view that already
    // has enough keeps the columns it has.
    if (listView_->ColumnCount() >= vars.CountShownColumns() + vars.CountHiddenColumns()) return;
    listView_->ClearColumns();
    for (int i = 0; i < vars.GetCount(); ++i)
        if (vars.IsHiddenColumn(i)) listView_->AddColumn(vars.Get(i).Label, 0);
    for (int i = 0; i < vars.GetCount(); ++i)
        if (vars.IsShownColumn(i)) listView_->AddColumn(vars.Get(i).Label, -1);
}

QStringList QxSNMPRequest2Edits::RowTexts() const
{
    const std::vector<int> columns = ColumnsOfVars();
    int count = 0;
    // The row is one wider than the highest column used. For example, [1, 0, 2] gives three cells,
    // and variables with -1 are left out.
    for (int column : columns) count = std::max(count, column + 1);
    QStringList row(count);
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i] >= 0) row[columns[i]] = Vars().Get(static_cast<int>(i)).Value;
    return row;
}

bool QxSNMPRequest2Edits::CopySelectedRowToValues()
{
    if (!listView_) return false;
    // With a selected row, its texts and origins replace the values.
    if (CopyRowToValues(listView_->SelectedRow())) return true;
    // No row (one being added): whatever the controls hold was typed, not received. Without a
    // list view the controls show the last values read, which keep what they came from.
    for (QxSNMPVar& v : Vars().Items) v.Received.reset();
    return false;
}

bool QxSNMPRequest2Edits::CopyRowToValues(int row)
{
    // Rows outside the view, including -1 for no selection, copy nothing and return false.
    if (!listView_ || row < 0 || row >= listView_->RowCount()) return false;
    const std::vector<int> columns = ColumnsOfVars();
    // What the row was decoded from goes with its texts, so that its index addresses the row it
    // was read from and its values go back as they came.
    const bool known = static_cast<size_t>(listView_->RowCount()) == rowsReceived_.size();
    for (size_t i = 0; i < columns.size(); ++i) {
        if (columns[i] < 0) continue;
        QxSNMPVar& v = Vars().Get(static_cast<int>(i));
        v.Value = listView_->Cell(row, columns[i]);
        v.Received.reset();
        if (known && i < rowsReceived_[static_cast<size_t>(row)].size()) v.Received = rowsReceived_[static_cast<size_t>(row)][i];
    }
    return true;
}

// ---- Steps of a get and a set ---------------------------------------------------------------

void QxSNMPRequest2Edits::BeforeGet()
{
    // Without a list view nothing is prepared; RowReceived then fills the controls directly.
    if (!listView_) return;
    SetUpColumns();
    rowColumns_ = ColumnsByAccess();
    listView_->ClearRows();
    rowsReceived_.clear();
    rowInstances_.clear();
    chartColumns_.clear();
    bool counting = false;
    for (int i = 0; i < Vars().GetCount(); ++i) {
        // Only shown, requested columns of charted types qualify. Each one keeps the base OID the
        // request asks for, as given by ColumnBase.
        if (!Vars().IsShownColumn(i) || !Vars().IsRequested(i) || !IsChartedType(Vars().Get(i).Type)) continue;
        chartColumns_.push_back({i, Request().ColumnBase(i)});
        counting = counting || IsCountingType(Vars().Get(i).Type);
    }
    // If none of them is of a counting type, the list is cleared and no row offers a chart.
    if (!counting) chartColumns_.clear();
}

void QxSNMPRequest2Edits::RowReceived()
{
    // Each row received refills every control, so the controls end up showing the last row of the
    // read.
    if (!listView_) {
        FillControls(-1);
        return;
    }
    // The row's instance, for exports: the sub-identifiers its index values were read from.
    QStringList instance;
    // Index values are joined with "." in list order. For example, instances "3" and "7" give
    // "3.7".
    for (const QxSNMPVar& v : Vars().Items)
        if (v.Received && v.Received->FromIndex && !v.Received->Instance.isEmpty()) instance << v.Received->Instance;
    listView_->AddRow(RowTexts(), instance.join(QLatin1Char('.')));
    // One record per row, kept parallel to the view's rows. A value that is no longer Untouched
    // stores nothing, so it does not go back as received.
    std::vector<std::optional<QxSNMPReceived>>& received = rowsReceived_.emplace_back();
    for (const QxSNMPVar& v : Vars().Items)
        received.push_back(v.Untouched() ? v.Received : std::nullopt);
    if (!chartColumns_.empty()) {
        // The instance the row's counters were read at, from the first counter's OID.
        const ChartColumn& first = chartColumns_.front();
        const QString& oid = Vars().Get(first.var).CurrentOid;
        const QString prefix = first.base + QLatin1Char('.');
        rowInstances_.push_back(oid.startsWith(prefix) ? oid.mid(prefix.size()) : QString());
    }
    // A synchronous walk keeps the window responsive between rows (the caller checks whether
    // the binding is still there afterwards). An asynchronous one returns to the event loop
    // after every row anyway.
    if (Mode == ModeSync) QCoreApplication::processEvents();
}

bool QxSNMPRequest2Edits::RowCharted(int row) const
{
    // A row is charted only when every view row has its instance, meaning that the instance list
    // and the view have the same count.
    return listView_ && !chartColumns_.empty() && rowInstances_.size() == static_cast<size_t>(listView_->RowCount()) &&
           row >= 0 && row < listView_->RowCount();
}

void QxSNMPRequest2Edits::OpenChart(int row)
{
    if (!RowCharted(row)) return;
    const QString& instance = rowInstances_[static_cast<size_t>(row)];
    std::vector<ChartCounter> counters;
    for (const ChartColumn& column : chartColumns_) {
        const QxSNMPVar& v = Vars().Get(column.var);
        // Each counter's OID is its base plus "." and the row's instance, or just the base when
        // the instance is empty.
        counters.push_back({v.Label, instance.isEmpty() ? column.base : column.base + QLatin1Char('.') + instance, v.Type});
    }
    QWidget* page = listView_->window();
    // For example, page title "Ports" and instance "5" give "Ports - 5".
    const QString title = instance.isEmpty() ? page->windowTitle()
                                             : QStringLiteral("%1 - %2").arg(page->windowTitle(), instance);
    // The chart window is parented to the page's window and shown at once; the call returns
    // without waiting for it.
    auto* chart = new QxCounterChartWindow(page, title, counters, Request());
    chart->show();
}

void QxSNMPRequest2Edits::CollectValues()
{
    // Every Value is cleared first, so a variable with no row cell and no control goes out empty.
    // Controls are read after the row, so what they hold wins.
    for (int i = 0; i < Vars().GetCount(); ++i) Vars().Get(i).Value.clear();
    CopySelectedRowToValues();
    CollectControls(-1);
}

void QxSNMPRequest2Edits::GetDone()
{
    // The last rows appear with the end of the walk, not a batch delay later.
    if (listView_) listView_->ShowHeldRows();
    // After a Table read with EnableOnSelect set, the controls stay disabled until a row is
    // selected.
    if (listView_ && EnableOnSelect && Vars().Kind == VarListKind::Table) EnableControls(false);
}

void QxSNMPRequest2Edits::ListItemSelected(int row, bool selected)
{
    // Deselections and negative rows are ignored. The row is copied before the fill, so the
    // controls show the selected row.
    if (!selected || !listView_ || row < 0) return;
    if (EnableOnSelect) EnableControls(true);
    CopyRowToValues(row);
    FillControls(-1);
}
