/*
 * Puts the translation controller on the session bus as a factory of numbered objects.
 * CreateObject enters a ComvikObject in the map and watches the client that asked for it; Release
 * or the client's departure leads to Released, which takes the object off the bus and leaves its
 * deletion to the object itself. Each bus member of an object runs through Call, which counts
 * running calls and turns exceptions into error replies. The idle timer is armed only while the
 * map is empty.
 */
#include "automation/comvik_service.h"

#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <exception>
#include <type_traits>
#include <utility>

namespace vrk {
namespace {

QString ToQString(const std::u16string& text) { return QString::fromStdU16String(text); }
std::u16string FromQString(const QString& text) { return text.toStdU16String(); }

// A failure's message as the error's text (the engine's messages may be
// in its own 8-bit text).
QString FailureText(const char* what) {
  const QByteArray bytes(what);
  const QString utf8 = QString::fromUtf8(bytes);
  // Bytes that are not valid UTF-8 decode to the replacement character, which is the sign to read
  // them as Latin-1 instead: a lone byte F3 becomes "ó".
  return utf8.contains(QChar::ReplacementCharacter) ? QString::fromLatin1(bytes) : utf8;
}

}  // namespace

// --- ComvikService ------------------------------------------------------------

ComvikService::ComvikService(TVarnakCommControl& control, CommHosts hosts, QDBusConnection connection,
                             std::chrono::milliseconds idleTime)
    : control_(control), hosts_(std::move(hosts)), connection_(std::move(connection)) {
  idleTimer_.setSingleShot(true);
  idleTimer_.setInterval(idleTime);
  connect(&idleTimer_, &QTimer::timeout, this, [this] {
    if (!objects_.empty()) return;
    // A job of a released object still runs: wait again.
    if (control_.Busy()) {
      // The timer is single-shot, so without this the service would not look again after the job
      // ends.
      ArmIdleTimer();
      return;
    }
    emit idle();
  });
  owners_ = new QDBusServiceWatcher(this);
  owners_->setConnection(connection_);
  owners_->setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
  connect(owners_, &QDBusServiceWatcher::serviceUnregistered, this, &ComvikService::OwnerLeft);
  ArmIdleTimer();
}

ComvikService::~ComvikService() {
  for (auto& [number, object] : objects_) delete object;
}

bool ComvikService::Register(bool claimName, QString& failure) {
  if (!connection_.isConnected()) {
    failure = QStringLiteral("no session bus: ") + connection_.lastError().message();
    return false;
  }
  // The object goes up before the name, so a client that sees the name finds the object; if the
  // name is refused, the object is taken down again.
  if (!connection_.registerObject(QString::fromLatin1(kComvikPath), this, QDBusConnection::ExportAllSlots)) {
    failure = QStringLiteral("the object %1 is taken").arg(QString::fromLatin1(kComvikPath));
    return false;
  }
  if (claimName && !connection_.registerService(QString::fromLatin1(kComvikServiceName))) {
    failure = QStringLiteral("the name %1 is taken: ").arg(QString::fromLatin1(kComvikServiceName)) +
              connection_.lastError().message();
    connection_.unregisterObject(QString::fromLatin1(kComvikPath));
    return false;
  }
  return true;
}

// The number is used up even when registration fails, so no path is given out twice. A call from
// inside the program has no owner, and its object stays until Release or the service's end.
QDBusObjectPath ComvikService::CreateObject() {
  const QString owner = calledFromDBus() ? message().service() : QString();
  auto* object = new ComvikObject(*this, nextNumber_++, owner);
  if (!connection_.registerObject(object->Path(), object, QDBusConnection::ExportAllSlots)) {
    delete object;
    if (calledFromDBus()) sendErrorReply(QString::fromLatin1(kComvikError), QStringLiteral("no object path"));
    return {};
  }
  objects_[object->Number()] = object;
  if (!owner.isEmpty() && !owners_->watchedServices().contains(owner)) owners_->addWatchedService(owner);
  idleTimer_.stop();
  return QDBusObjectPath(object->Path());
}

void ComvikService::Released(ComvikObject& object) {
  connection_.unregisterObject(object.Path());
  objects_.erase(object.Number());
  object.Detach();
  if (objects_.empty()) ArmIdleTimer();
}

void ComvikService::OwnerLeft(const QString& owner) {
  owners_->removeWatchedService(owner);
  // Collected first, because Released erases from the map being walked.
  std::vector<ComvikObject*> left;
  for (auto& [number, object] : objects_)
    if (object->Owner() == owner) left.push_back(object);
  for (ComvikObject* object : left) Released(*object);
}

void ComvikService::ArmIdleTimer() {
  if (objects_.empty()) idleTimer_.start();
}

// --- ComvikObject -------------------------------------------------------------

ComvikObject::ComvikObject(ComvikService& service, quint64 number, QString owner)
    : service_(service), object_(service.Control()), number_(number), owner_(std::move(owner)) {}

QString ComvikObject::Path() const { return QString::fromLatin1(kComvikObjectPathPrefix) + QString::number(number_); }

void ComvikObject::Detach() {
  detached_ = true;
  // When Release leads here, its own Call is still counted, so the deletion is left to Leave; with
  // no call running, it is ordered here.
  if (runningCalls_ == 0) deleteLater();
}

template <class Work>
auto ComvikObject::Call(Work&& work) -> decltype(work()) {
  using Result = decltype(work());
  ++runningCalls_;
  struct Leave {
    ComvikObject& object;
    ~Leave() {
      // Example: Translate waits in its event loop (count 1) when Release arrives (2) and detaches
      // the object. Release leaves at 1 and frees nothing; Translate leaves at 0 and orders the
      // deletion.
      if (--object.runningCalls_ == 0 && object.detached_) object.deleteLater();
    }
  } leave{*this};
  try {
    return work();
  } catch (const std::exception& failure) {
    if (calledFromDBus()) sendErrorReply(QString::fromLatin1(kComvikError), FailureText(failure.what()));
  } catch (...) {
    if (calledFromDBus()) sendErrorReply(QString::fromLatin1(kComvikError), QStringLiteral("unknown failure"));
  }
  // Reached only after a failure: a caller inside the program gets 0 or an empty string, while on
  // the bus the error reply takes its place.
  if constexpr (!std::is_void_v<Result>) return Result{};
}

int ComvikObject::GetDirection() {
  return Call([this] { return object_.GetDirection(); });
}

void ComvikObject::PutDirection(int direction) {
  Call([&] { object_.PutDirection(direction); });
}

void ComvikObject::Translate(const QString& document, int appId, int selection) {
  Call([&] {
    const int kind = TVarnakCommControl::AppIdToJobKind(appId);
    // The lookup uses the checked kind (an appId of 7 looks up kind 0), while the object gets the
    // appId as it came. A lookup that throws becomes an error reply too.
    object_.Translate(FindHostDocument(service_.Hosts(), kind, document.toStdString()), appId, selection);
  });
}

void ComvikObject::ShowOptions(int appId) {
  Call([&] { object_.ShowOptions(appId); });
}

QString ComvikObject::TestProc() {
  return Call([this] { return ToQString(object_.TestProc()); });
}

void ComvikObject::PutFFTextIn(const QString& text) {
  Call([&] { object_.PutFFTextIn(FromQString(text)); });
}

QString ComvikObject::GetFFTextOut() {
  return Call([this] { return ToQString(object_.GetFFTextOut()); });
}

void ComvikObject::FFInit() {
  Call([this] { object_.FFInit(); });
}

void ComvikObject::FFFinish() {
  Call([this] { object_.FFFinish(); });
}

int ComvikObject::GetFFStop() {
  return Call([this] { return object_.GetFFStop(); });
}

void ComvikObject::PutFFHTMLTextIn(const QString& html) {
  Call([&] { object_.PutFFHTMLTextIn(FromQString(html)); });
}

QString ComvikObject::GetFFHTMLTextOut() {
  return Call([this] { return ToQString(object_.GetFFHTMLTextOut()); });
}

void ComvikObject::Release() {
  Call([this] {
    // A detached object has already left the service's map, so a repeated Release does nothing.
    if (!detached_) service_.Released(*this);
  });
}

}  // namespace vrk
