#pragma once
// The window every hand-built page derives from: modal over the host's window and centred on
// the main window, its design size scaled. It owns its bindings, reads for the first time once
// it is on the screen and its event loop runs (as the generic pages do), and when it closes it
// stops every binding, waits until none runs and destroys them before any control goes, so a
// late answer never reaches a freed control. A page destroyed without closing does the same,
// and no completion handler of its bindings runs any more. While one of its synchronous
// exchanges runs, a close waits for it to return and input starts nothing (PageExchangeGate).
//
//   class TFooForm : public TFeaturePage {
//   public:
//       explicit TFooForm(const PageHost& host) : TFeaturePage(host, {400, 300}) {
//           table_ = AddBinding(kFooTable, VarListKind::Table, 1);   // then bind its controls
//       }
//   protected:
//       void FirstRead() override { table_->Get(); }              // errors become status lines
//   };

#include <QEvent>
#include <QSize>
#include <memory>
#include <vector>

#include "pages/kit/page_dialog.h"
#include "pages/kit/page_host.h"
#include "snmp/vardesc.h"

class PageExchangeGate;
class QxSNMPRequest2Controls;
class QxSNMPRequest2Edits;

class TFeaturePage : public TPageDialog {
    Q_OBJECT
public:
    static constexpr QEvent::Type FirstReadEvent = static_cast<QEvent::Type>(34003);

    // designSize: the page's client size in design pixels (times DpiScale on the screen).
    TFeaturePage(const PageHost& host, QSize designSize);
    ~TFeaturePage() override;

    const PageHost& Host() const { return host_; }
    // Every binding the page made, in the order it made them (null once the page has closed).
    std::vector<QxSNMPRequest2Controls*> Bindings() const;

public slots:
    void done(int result) override;

protected:
    // A binding owned by the page (created with the page as its owner) on a copy of the table.
    QxSNMPRequest2Edits* AddBinding(const QxSNMPVarDesc* table, uint8_t kind, int indexCount);
    // The same for a binding of the page's own class, derived from QxSNMPRequest2Edits and
    // constructed from its owner (a page that changes which rows count, for example).
    template <typename Binding>
    Binding* AddBindingOf(const QxSNMPVarDesc* table, uint8_t kind, int indexCount)
    {
        auto binding = std::make_unique<Binding>(this);
        Binding* added = binding.get();
        Adopt(std::move(binding), table, kind, indexCount);
        return added;
    }

    // Runs once, when the page is first on the screen. An application error raised here is
    // written as a status line of the page's first binding.
    virtual void FirstRead() {}
    // Asked before the page closes; false keeps it open (a page that must not close while its
    // data is incomplete says why itself).
    virtual bool CanClose() { return true; }

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Adopt(std::unique_ptr<QxSNMPRequest2Edits> binding, const QxSNMPVarDesc* table, uint8_t kind,
               int indexCount);
    void StopAndDestroyBindings();

    PageHost host_;
    PageExchangeGate* gate_;
    std::vector<std::unique_ptr<QxSNMPRequest2Edits>> bindings_;
    bool firstReadDone_ = false;
    bool closing_ = false;
};
