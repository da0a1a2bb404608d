// The script the Chromium adapter runs in its own isolated world of each
// frame: the shown text of the body as the text ranges see it, the moves of a
// range, writing a range, selecting it, an element's text runs, and the
// mouse events that reach the adapter through its binding. Page text only ever travels as call
// arguments, never as part of a script.
#pragma once

namespace vrk::chromium {

// The name of the isolated world and of the binding.
inline constexpr const char* kWorldName = "vrk";
// The page library below is a raw string, so it cannot use this constant: listen() spells the same
// name out as globalThis.vrkPageEvent. The two must change together. If they differ, the call in
// listen() throws, its empty catch swallows the error, and clicks stop arriving without any
// message. The binding gets one string, the event kind: click, dblclick or contextmenu. The
// listeners sit on the document in the capture phase, so they run before the handlers of the
// elements clicked, and vrkListening keeps a second listen() in the same world from reporting each
// event twice.
inline constexpr const char* kBindingName = "vrkPageEvent";

// Defines globalThis.vrkLib in the world.
inline constexpr const char* kPageLibrary = R"JS(
(() => {
  if (globalThis.vrkLib) return true;
  const blocks = new Set(['P', 'DIV', 'BR', 'LI', 'H1', 'H2', 'H3', 'H4', 'H5', 'H6', 'TR', 'TABLE', 'UL', 'OL',
                          'BLOCKQUOTE', 'PRE', 'SECTION', 'ARTICLE', 'HEADER', 'FOOTER', 'HR', 'DD', 'DT', 'FORM']);
  const skipped = new Set(['SCRIPT', 'STYLE', 'NOSCRIPT', 'TEMPLATE']);
  const white = /\s/;
  // The shown text: white space runs as one blank, blocks separated by
  // "\r\n"; chars[i] is the DOM place of character i (null for a break).
  const shown = () => {
    let text = '';
    const chars = [];
    const lineBreak = () => {
      if (text.length && !text.endsWith('\r\n')) {
        if (text.endsWith(' ')) { text = text.slice(0, -1); chars.pop(); }
        text += '\r\n'; chars.push(null, null);
      }
    };
    const walk = (node) => {
      for (let c = node.firstChild; c; c = c.nextSibling) {
        if (c.nodeType === 3) {
          const d = c.data;
          for (let i = 0; i < d.length; i++) {
            if (white.test(d[i])) {
              if (text.length && !text.endsWith(' ') && !text.endsWith('\n')) { text += ' '; chars.push({n: c, o: i}); }
            } else { text += d[i]; chars.push({n: c, o: i}); }
          }
        } else if (c.nodeType === 1 && !skipped.has(c.tagName)) {
          const block = blocks.has(c.tagName);
          if (block) lineBreak();
          if (c.tagName !== 'BR') walk(c);
          if (block) lineBreak();
        }
      }
    };
    if (document.body) walk(document.body);
    return {text, chars};
  };
  const indexOf = (model, node, offset) => {
    const point = document.createRange();
    point.setStart(node, offset);
    for (let i = 0; i < model.chars.length; i++) {
      const c = model.chars[i];
      if (c && point.comparePoint(c.n, c.o) >= 0) return i;
    }
    return model.text.length;
  };
  const isWordChar = (c) => /[\p{L}\p{N}]/u.test(c);
  const isBlank = (c) => c === ' ' || c === '\t' || c === '\u00a0';
  const startsWord = (t, p) => {
    if (p <= 0 || p >= t.length) return true;
    const c = t[p], before = t[p - 1];
    if (isBlank(c)) return false;
    if (isWordChar(c) && isWordChar(before)) return false;
    return !(c === '\n' && before === '\r');
  };
  const move = (t, position, word, count) => {
    let moved = 0;
    for (; count > 0 && position < t.length; --count, ++moved) {
      ++position;
      if (word) while (!startsWord(t, position)) ++position;
    }
    for (; count < 0 && position > 0; ++count, ++moved) {
      --position;
      if (word) while (!startsWord(t, position)) --position;
    }
    return [position, moved];
  };
  // The DOM range of shown characters [s, e).
  const domRange = (model, s, e) => {
    const range = document.createRange();
    const at = (i, end) => {
      for (let k = i; k < model.chars.length; k++) if (model.chars[k]) return [model.chars[k].n, model.chars[k].o];
      for (let k = Math.min(i, model.chars.length) - 1; k >= 0; k--)
        if (model.chars[k]) return [model.chars[k].n, model.chars[k].o + 1];
      return [document.body, end ? document.body.childNodes.length : 0];
    };
    const [sn, so] = at(s, false);
    range.setStart(sn, so);
    let last = -1;
    for (let k = e - 1; k >= s; k--) if (model.chars[k]) { last = k; break; }
    if (last >= 0) range.setEnd(model.chars[last].n, model.chars[last].o + 1);
    return range;
  };
  const kept = [];
  globalThis.vrkLib = {
    keep: (element) => kept.push(element) - 1,
    element: (id) => id < 0 ? document.body : kept[id],
    selection: () => {
      const model = shown();
      const selection = window.getSelection();
      if (!selection || selection.rangeCount === 0) return null;
      const r = selection.getRangeAt(0);
      const s = indexOf(model, r.startContainer, r.startOffset);
      const e = Math.max(s, indexOf(model, r.endContainer, r.endOffset));
      return [s, e];
    },
    range: (op, s, e, unit, arg) => {
      const model = shown();
      const t = model.text;
      e = Math.min(e, t.length);
      s = Math.min(s, e);
      let result = null;
      if (op === 'text') {
        result = t.slice(s, e);
      } else if (op === 'moveStart') {
        const [p, moved] = move(t, s, unit === 'word', arg);
        s = p; if (s > e) e = s; result = moved;
      } else if (op === 'moveEnd') {
        const [p, moved] = move(t, e, unit === 'word', arg);
        e = p; if (e < s) s = e; result = moved;
      } else if (op === 'setText') {
        const range = domRange(model, s, e);
        range.deleteContents();
        if (arg.length) range.insertNode(document.createTextNode(arg));
        document.body.normalize();
        e = s + arg.length;
      } else if (op === 'select') {
        const selection = window.getSelection();
        selection.removeAllRanges();
        selection.addRange(domRange(model, s, e));
      } else if (op === 'parent') {
        let node = domRange(model, s, e).commonAncestorContainer;
        if (node.nodeType !== 1) node = node.parentElement;
        result = globalThis.vrkLib.keep(node || document.body);
      }
      return [s, e, result];
    },
    // The text runs of an element (scripts and styles left out), kept for
    // the reads and writes that follow; a run goes as HTML.
    runs: (id) => {
      const root = globalThis.vrkLib.element(id);
      const nodes = [];
      if (root) {
        const walker = document.createTreeWalker(root, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT, {
          acceptNode: (n) => n.nodeType === 3 ? NodeFilter.FILTER_ACCEPT
              : (skipped.has(n.tagName) ? NodeFilter.FILTER_REJECT : NodeFilter.FILTER_SKIP),
        });
        for (let n = walker.nextNode(); n; n = walker.nextNode()) nodes.push(n);
      }
      globalThis.vrkRuns = nodes;
      return nodes.length;
    },
    readRuns: (first, count) => (globalThis.vrkRuns || []).slice(first, first + count)
        .map((n) => n.data.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')),
    writeRuns: (first, runs) => {
      const nodes = globalThis.vrkRuns || [];
      const decoder = document.createElement('template');
      runs.forEach((html, i) => {
        const node = nodes[first + i];
        if (!node) return;
        decoder.innerHTML = html;
        node.data = decoder.content.textContent;
      });
    },
    listen: () => {
      if (globalThis.vrkListening) return;
      globalThis.vrkListening = true;
      for (const kind of ['click', 'dblclick', 'contextmenu'])
        document.addEventListener(kind, () => { try { globalThis.vrkPageEvent(kind); } catch (e) {} }, true);
    },
  };
  return true;
})()
)JS";

}  // namespace vrk::chromium
