#include "pages/kit/feature_page.h"

#include <QCoreApplication>

#include "binding/request2edits.h"
#include "pages/kit/exchange_gate.h"
#include "pages/page_guard.h"
#include "platform/dpi_scale.h"
#include "platform/window_placement.h"

TFeaturePage::TFeaturePage(const PageHost& host, QSize designSize)
    : TPageDialog(host.owner), host_(host), gate_(new PageExchangeGate(this))
{
    setModal(true);
    resize(Scaled(designSize.width()), Scaled(designSize.height()));
    CentreOnMainWindow(this);
}

TFeaturePage::~TFeaturePage()
{
    // The page deriving from this one is gone already: an answer that arrives while the
    // bindings wait must not run its completion handlers.
    for (auto& binding : bindings_) binding->Completion = nullptr;
    StopAndDestroyBindings();
}

std::vector<QxSNMPRequest2Controls*> TFeaturePage::Bindings() const
{
    std::vector<QxSNMPRequest2Controls*> all;
    for (const auto& binding : bindings_) all.push_back(binding.get());
    return all;
}

QxSNMPRequest2Edits* TFeaturePage::AddBinding(const QxSNMPVarDesc* table, uint8_t kind, int indexCount)
{
    return AddBindingOf<QxSNMPRequest2Edits>(table, kind, indexCount);
}

void TFeaturePage::Adopt(std::unique_ptr<QxSNMPRequest2Edits> binding, const QxSNMPVarDesc* table, uint8_t kind,
                         int indexCount)
{
    binding->SetVarList(QxSNMPVarList(table, kind, indexCount));
    bindings_.push_back(std::move(binding));
}

void TFeaturePage::showEvent(QShowEvent* event)
{
    TPageDialog::showEvent(event);
    // Posted, so that the page is drawn before it waits for the agent.
    if (!firstReadDone_) QCoreApplication::postEvent(this, new QEvent(FirstReadEvent));
}

bool TFeaturePage::event(QEvent* event)
{
    if (event->type() != FirstReadEvent) return TPageDialog::event(event);
    if (firstReadDone_ || closing_ || !isVisible()) return true;
    firstReadDone_ = true;
    QxSNMPRequest2Controls* first = bindings_.empty() ? nullptr : bindings_.front().get();
    GuardedStatus(first, [this] { FirstRead(); });
    return true;
}

// The close box and Escape end here too (through reject).
void TFeaturePage::done(int result)
{
    if (closing_) return;  // already waiting for the bindings to finish
    // Under an exchange of this page the bindings and controls it uses must stay: the close
    // follows once it has returned, and a walk stops at its next row meanwhile.
    if (gate_->DeferClose([this, result] { done(result); })) {
        for (auto& binding : bindings_) binding->Stop();
        return;
    }
    bool allowed = true;
    RunAndReport([&] { allowed = CanClose(); });
    if (!allowed) return;
    StopAndDestroyBindings();
    TPageDialog::done(result);
}

void TFeaturePage::StopAndDestroyBindings()
{
    if (closing_ || bindings_.empty()) return;
    closing_ = true;
    // The waits below process window messages: a click or a key then must start nothing.
    gate_->Shut();
    for (auto& binding : bindings_) binding->Request().Enabled = false;
    for (auto& binding : bindings_) binding->WaitWhileBusy();
    // What is still in flight (the rest of a stopped walk, a fetch ahead) is dropped now, so
    // that no request waits for its answers in its destructor, under the page's teardown.
    for (auto& binding : bindings_) binding->Request().CancelOutstanding();
    auto going = std::move(bindings_);
    bindings_.clear();
    going.clear();
}
