'use strict';
// GBK as the program's files use it: ASCII plus the two-byte code page 936.
// The encoder is the inverse of the platform's GBK decoder over every
// two-byte sequence, so what it accepts is exactly what reads back.

const decoder = new TextDecoder('gbk', { fatal: true });

let encodeTable = null;

function buildEncodeTable() {
  const table = new Map();
  for (let lead = 0x81; lead <= 0xfe; ++lead) {
    for (let trail = 0x40; trail <= 0xfe; ++trail) {
      if (trail === 0x7f) continue;
      let text;
      try {
        text = decoder.decode(Uint8Array.of(lead, trail));
      } catch {
        continue;
      }
      if ([...text].length === 1 && !table.has(text)) table.set(text, [lead, trail]);
    }
  }
  return table;
}

function bytesOfCharacter(character) {
  const code = character.codePointAt(0);
  if (code < 0x80) return [code];
  if (!encodeTable) encodeTable = buildEncodeTable();
  return encodeTable.get(character) || null;
}

function isGbkEncodable(text) {
  return [...text].every((character) => bytesOfCharacter(character) !== null);
}

// Throws naming the first character GBK cannot hold: a generator must never
// write a file that the program would refuse or misread.
function encodeGbk(text) {
  const bytes = [];
  for (const character of text) {
    const encoded = bytesOfCharacter(character);
    if (!encoded) throw new Error(`GBK cannot hold ${character} (U+${character.codePointAt(0).toString(16)})`);
    bytes.push(...encoded);
  }
  return Buffer.from(bytes);
}

function decodeGbk(bytes) {
  return decoder.decode(bytes);
}

module.exports = { decodeGbk, encodeGbk, isGbkEncodable };
