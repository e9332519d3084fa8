'use strict';
// data/cipai.dat: the tunes behind the ci patterns of gl.dat, for the search
// of the writing window and for recognition. GBK, CR LF, one tune a line:
//   name,alias|alias,pinyin,initials,key|key,pattern|pattern
// where the keys are every full pinyin and initials the index gives for the
// tune's names, and the patterns are the gl.dat names of its forms.

const { encodeGbk } = require('./gbk');

const FIELD = ',';
const ITEM = '|';

// The index lists full pinyin and initials of all a tune's names in no set
// order. The tune name's pinyin is the index's "full" where some initials of
// the name's length spell it, else another full pinyin they spell (三登乐:
// "sandengle" is given beside the 词牌 reading "sandengyue").
function pinyinOfName(name, fullPinyin, pinyins) {
  const length = [...name].filter((character) => /\p{Script=Han}/u.test(character)).length;
  const initials = pinyins.filter((key) => key.length === length);
  const spelled = (full) => initials.find((key) =>
    key !== full && new RegExp(`^${[...key].join('[a-z]*?')}[a-z]*$`).test(full));
  for (const full of [fullPinyin, ...pinyins.filter((key) => key.length > length)]) {
    const found = spelled(full);
    if (found) return { pinyin: full, initials: found };
  }
  return { pinyin: fullPinyin, initials: '' };
}

function checkItem(text, where) {
  if (text.includes(FIELD) || text.includes(ITEM) || /[\r\n]/.test(text))
    throw new Error(`${where}: "${text}" holds a separator`);
  return text;
}

// tunes: [{ names, addedNames, pinyins, fullPinyin, patterns }] in file
// order; the aliases are the index's, then the added names.
function tuneIndexBytes(tunes) {
  const lines = tunes.map((tune) => {
    const [name, ...indexAliases] = tune.names;
    const aliases = [...indexAliases, ...(tune.addedNames || []).map((added) => added.name)];
    const where = `tune ${name}`;
    const pinyin = pinyinOfName(name, tune.fullPinyin, tune.pinyins);
    const fields = [
      checkItem(name, where),
      aliases.map((alias) => checkItem(alias, where)).join(ITEM),
      pinyin.pinyin,
      pinyin.initials,
      tune.pinyins.map((key) => checkItem(key, where)).join(ITEM),
      tune.patterns.map((pattern) => checkItem(pattern, where)).join(ITEM),
    ];
    return `${fields.join(FIELD)}\r\n`;
  });
  return encodeGbk(lines.join(''));
}

module.exports = { tuneIndexBytes, pinyinOfName };
