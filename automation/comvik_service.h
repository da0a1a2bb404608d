// The automation server on the session bus: the service vrk.Comvik with its
// root object /vrk/Comvik (interface vrk.Comvik), whose CreateObject makes a
// new automation object /vrk/Comvik/VarnakCommLumo/N (interface
// vrk.Comvik.VarnakCommLumo) for the caller.
//
// Each object has its own direction and texts; all share the one job
// controller. A member's failure is the error vrk.Comvik.Error with its
// message, and the object stays usable. A job holds its call while the
// event loop goes on answering other calls, which meet the busy state.
// Release removes an object; a client that leaves the bus releases its
// objects with it. Once no object is left and no job runs, the service
// says so (idle) after the idle time.
#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <map>

#include "automation/controller/host_documents.h"
#include "automation/controller/varnak_comm_lumo.h"

class QDBusServiceWatcher;

namespace vrk {

inline constexpr char kComvikServiceName[] = "vrk.Comvik";
inline constexpr char kComvikPath[] = "/vrk/Comvik";
inline constexpr char kComvikInterface[] = "vrk.Comvik";
inline constexpr char kComvikObjectInterface[] = "vrk.Comvik.VarnakCommLumo";
inline constexpr char kComvikObjectPathPrefix[] = "/vrk/Comvik/VarnakCommLumo/";
inline constexpr char kComvikError[] = "vrk.Comvik.Error";
inline constexpr std::chrono::milliseconds kComvikIdleTime{10000};

class ComvikObject;

class ComvikService final : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "vrk.Comvik")

 public:
  ComvikService(TVarnakCommControl& control, CommHosts hosts, QDBusConnection connection,
                std::chrono::milliseconds idleTime = kComvikIdleTime);
  ~ComvikService() override;

  // Registers the root object (and, with claimName, the service name);
  // false with the reason when the bus refuses.
  bool Register(bool claimName, QString& failure);
  int ObjectCount() const { return static_cast<int>(objects_.size()); }
  TVarnakCommControl& Control() { return control_; }
  const CommHosts& Hosts() const { return hosts_; }

 public slots:
  QDBusObjectPath CreateObject();

 signals:
  // No object was left and no job ran for the idle time.
  void idle();

 private:
  friend class ComvikObject;
  // An object was released: it leaves the bus and the list.
  void Released(ComvikObject& object);
  void OwnerLeft(const QString& owner);
  void ArmIdleTimer();

  TVarnakCommControl& control_;
  CommHosts hosts_;
  QDBusConnection connection_;
  QTimer idleTimer_;
  QDBusServiceWatcher* owners_ = nullptr;
  std::map<quint64, ComvikObject*> objects_;
  quint64 nextNumber_ = 1;
};

// One automation object on the bus.
class ComvikObject final : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "vrk.Comvik.VarnakCommLumo")

 public:
  ComvikObject(ComvikService& service, quint64 number, QString owner);
  quint64 Number() const { return number_; }
  const QString& Owner() const { return owner_; }
  QString Path() const;
  // Leaves the bus; freed once no call of it runs any more.
  void Detach();

 public slots:
  int GetDirection();
  void PutDirection(int direction);
  void Translate(const QString& document, int appId, int selection);
  void ShowOptions(int appId);
  QString TestProc();
  void PutFFTextIn(const QString& text);
  QString GetFFTextOut();
  void FFInit();
  void FFFinish();
  int GetFFStop();
  void PutFFHTMLTextIn(const QString& html);
  QString GetFFHTMLTextOut();
  void Release();

 private:
  // Runs a member: a failure becomes the error reply; the object is freed
  // after its last running call once it was detached.
  template <class Work>
  auto Call(Work&& work) -> decltype(work());

  ComvikService& service_;
  TVarnakCommLumo object_;
  quint64 number_;
  QString owner_;
  int runningCalls_ = 0;
  bool detached_ = false;
};

}  // namespace vrk
