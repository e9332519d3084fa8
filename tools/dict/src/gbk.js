'use strict';
// GBK encoding of Han characters, built from the platform's GBK decoder.
// Only ideographs are kept: the program never needs GBK's symbols here, and
// the user-defined rows decode differently between converters.

const IDEOGRAPH = /^[\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff]$/;

function buildGbkTable() {
  const decoder = new TextDecoder('gbk', { fatal: true });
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
      if (IDEOGRAPH.test(text) && !table.has(text)) table.set(text, Buffer.from([lead, trail]));
    }
  }
  return table;
}

const HAN_TABLE = buildGbkTable();

function isGbkHan(character) {
  return HAN_TABLE.has(character);
}

function gbkHanCharacters() {
  return [...HAN_TABLE.keys()];
}

// Encodes ASCII and GBK ideographs; throws on anything else so that a bad
// extra field can never slip into a shipped file.
function encodeGbk(text) {
  const parts = [];
  for (const character of text) {
    if (character.charCodeAt(0) < 0x80) parts.push(Buffer.from(character, 'latin1'));
    else if (HAN_TABLE.has(character)) parts.push(HAN_TABLE.get(character));
    else throw new Error(`GBK cannot hold ${character} (U+${character.codePointAt(0).toString(16).toUpperCase()})`);
  }
  return Buffer.concat(parts);
}

module.exports = { isGbkHan, gbkHanCharacters, encodeGbk };
