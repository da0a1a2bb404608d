// A server library for the registration tests: registering succeeds,
// unregistering reports an error.
extern "C" long DllRegisterServer() { return 0; }
extern "C" long DllUnregisterServer() { return 1; }
