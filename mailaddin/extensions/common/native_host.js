"use strict";

// The name the browsers know the translation host by.
const NATIVE_HOST_NAME = "vrk.mailvik";

// A connection to the translation host: requests carry ids, replies are
// matched to them by id. The connection is made on the first request and
// again after the host has ended; requests open when it ends fail.
class NativeHost {
  constructor(runtime, name = NATIVE_HOST_NAME) {
    this.runtime = runtime;
    this.name = name;
    this.port = null;
    this.nextId = 1;
    this.pending = new Map();
  }

  // Sends a request; resolves with its result, rejects with its error.
  request(method, params = {}) {
    const port = this.connect();
    const id = this.nextId++;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject });
      try {
        port.postMessage({ id, method, params });
      } catch (error) {
        this.pending.delete(id);
        reject(error);
      }
    });
  }

  connect() {
    if (this.port) return this.port;
    const port = this.runtime.connectNative(this.name);
    port.onMessage.addListener((reply) => this.onReply(reply));
    port.onDisconnect.addListener(() => this.onDisconnect(port));
    this.port = port;
    return port;
  }

  onReply(reply) {
    const entry = reply && this.pending.get(reply.id);
    if (!entry) return;
    this.pending.delete(reply.id);
    if (reply.error) entry.reject(new Error(reply.error.message));
    else entry.resolve(reply.result || {});
  }

  onDisconnect(port) {
    if (this.port !== port) return;
    this.port = null;
    const message = (port.error && port.error.message) || "The translation program has ended.";
    for (const entry of this.pending.values()) entry.reject(new Error(message));
    this.pending.clear();
  }
}

if (typeof module !== "undefined") module.exports = { NativeHost, NATIVE_HOST_NAME };
