'use strict';
// Reviewed lists kept beside the generator: one "字 value reason" a line,
// '#' starting a comment line. Every entry must say why it is there.

function parseReviewedLines(text, isValue, expected) {
  const entries = [];
  text.split('\n').forEach((line, index) => {
    const trimmed = line.trim();
    if (!trimmed || trimmed.startsWith('#')) return;
    const match = /^(\S)\s+(\S+)\s+(\S.*)$/u.exec(trimmed);
    if (!match || !isValue(match[2])) throw new Error(`line ${index + 1}: expected "${expected}": ${line}`);
    entries.push({ character: match[1], value: match[2], reason: match[3] });
  });
  return entries;
}

module.exports = { parseReviewedLines };
