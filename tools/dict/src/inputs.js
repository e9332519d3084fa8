'use strict';
// Readers for the installed inputs. Every reader returns plain maps so that
// the builders can be tested on small hand-made inputs.

const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');

const ZYENPHENG_PATH = '/usr/share/rime-data/zyenpheng.dict.yaml';
const UNIHAN_DIR = '/usr/share/unicode';
const OPENCC_DIR = '/usr/share/opencc';

// Single-character lines of the zyenpheng dictionary: [character, spelling].
function readZyenpheng(file = ZYENPHENG_PATH) {
  const lines = fs.readFileSync(file, 'utf8').split('\n');
  const start = lines.indexOf('...');
  const entries = [];
  for (const line of lines.slice(start + 1)) {
    if (!line || line.startsWith('#')) continue;
    const [text, spelling] = line.split('\t');
    if ([...text].length === 1 && spelling) entries.push([text, spelling.trim()]);
  }
  return entries;
}

// Every Guangyun entry with a valid position:
// [character, rhyme, tone name, description, rounding (開, 合 or '' for labials),
//  definition, fanqie].
function readGuangyun() {
  const TshetUinh = require('tshet-uinh');
  const entries = [];
  for (const entry of TshetUinh.資料.廣韻.iter條目()) {
    const position = entry.音韻地位;
    if (position) {
      entries.push([entry.字頭, position.韻, position.聲, position.描述, position.呼 || '', entry.釋義 || '', entry.反切 || '']);
    }
  }
  return entries;
}

function codePointToChar(field) {
  return String.fromCodePoint(parseInt(field.slice(2), 16));
}

// Unihan lines of the given fields: Map field → Map character → value.
function readUnihan(fileName, fields) {
  const text = execFileSync('bzcat', [path.join(UNIHAN_DIR, fileName)], { maxBuffer: 1 << 30 }).toString('utf8');
  const result = new Map(fields.map((field) => [field, new Map()]));
  for (const line of text.split('\n')) {
    if (!line.startsWith('U+')) continue;
    const [code, field, value] = line.split('\t');
    if (result.has(field)) result.get(field).set(codePointToChar(code), value);
  }
  return result;
}

const VARIANT_FIELDS = ['kSemanticVariant', 'kSpecializedSemanticVariant', 'kZVariant'];

// Symmetric variant links: Map character → Set of characters.
function readVariantLinks() {
  const fields = readUnihan('Unihan_Variants.txt.bz2', VARIANT_FIELDS);
  const links = new Map();
  const link = (a, b) => {
    if (a === b) return;
    if (!links.has(a)) links.set(a, new Set());
    links.get(a).add(b);
  };
  for (const values of fields.values()) {
    for (const [character, value] of values) {
      for (const target of value.split(' ')) {
        const other = codePointToChar(target.split('<')[0]);
        link(character, other);
        link(other, character);
      }
    }
  }
  return links;
}

// Characters of the 3,500 common list (kTGH level 1), in list order.
function readCommonList() {
  const values = readUnihan('Unihan_OtherMappings.txt.bz2', ['kTGH']).get('kTGH');
  const ranked = [];
  for (const [character, value] of values) {
    const index = Number(value.split(':')[1]);
    if (index <= 3500) ranked.push([index, character]);
  }
  return ranked.sort((a, b) => a[0] - b[0]).map(([, character]) => character);
}

// kMandarin readings (tone-marked pinyin, usual reading first): Map character → readings.
function readMandarin() {
  const values = readUnihan('Unihan_Readings.txt.bz2', ['kMandarin']).get('kMandarin');
  return new Map([...values].map(([character, value]) => [character, value.split(' ')]));
}

// An OpenCC character table as Map key → candidates (first is the usual one).
function readOpenccTable(name) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'opencc-'));
  try {
    const out = path.join(dir, `${name}.txt`);
    execFileSync('opencc_dict', ['-i', path.join(OPENCC_DIR, `${name}.ocd2`), '-o', out, '-f', 'ocd2', '-t', 'text']);
    const table = new Map();
    for (const line of fs.readFileSync(out, 'utf8').split('\n')) {
      const [key, values] = line.split('\t');
      if (key && values) table.set(key, values.trim().split(' '));
    }
    return table;
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

module.exports = {
  readZyenpheng, readGuangyun, readVariantLinks, readCommonList, readMandarin, readOpenccTable,
};
