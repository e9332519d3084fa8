'use strict';
// A reading table maps a character to its groups, each with the source
// readings it came from: Map character → Map group → Set of tokens.

function addReading(table, character, group, token) {
  if (!group) return;
  if (!table.has(character)) table.set(character, new Map());
  const groups = table.get(character);
  if (!groups.has(group)) groups.set(group, new Set());
  groups.get(group).add(token);
}

function unite(...tables) {
  const result = new Map();
  for (const table of tables) {
    for (const [character, groups] of table) {
      for (const [group, tokens] of groups) {
        for (const token of tokens) addReading(result, character, group, token);
      }
    }
  }
  return result;
}

// Characters with no reading in `table` take those of their variants,
// each token marked with the variant it came from.
function fillFromVariants(table, links) {
  const filled = unite(table);
  for (const [character, variants] of links) {
    if (table.has(character)) continue;
    for (const variant of [...variants].sort()) {
      for (const [group, tokens] of table.get(variant) || []) {
        for (const token of tokens) addReading(filled, character, group, `${variant}:${token}`);
      }
    }
  }
  return filled;
}

// Traditional → simplified pairs: OpenCC's usual simplified form of each
// traditional character, plus every traditional candidate of a simplified one.
function simplificationPairs(tsTable, stTable) {
  const pairs = new Map();  // simplified → Set of traditional
  const add = (traditional, simplified) => {
    if (traditional === simplified) return;
    if (!pairs.has(simplified)) pairs.set(simplified, new Set());
    pairs.get(simplified).add(traditional);
  };
  for (const [traditional, candidates] of tsTable) add(traditional, candidates[0]);
  for (const [simplified, candidates] of stTable) {
    for (const traditional of candidates) add(traditional, simplified);
  }
  return pairs;
}

// Adds the simplified forms: each gets the union of its traditional
// characters' readings on top of its own. Returns the new table and, per
// character, the characters whose usage decides its order.
function addSimplifiedForms(table, pairs) {
  const result = unite(table);
  const contributors = new Map();
  for (const [simplified, traditionals] of [...pairs].sort((a, b) => compareText(a[0], b[0]))) {
    const sources = [...traditionals].sort(compareText).filter((t) => table.has(t));
    if (sources.length === 0) continue;
    for (const traditional of sources) {
      for (const [group, tokens] of table.get(traditional)) {
        for (const token of tokens) addReading(result, simplified, group, token.includes(':') ? token : `${traditional}:${token}`);
      }
    }
    contributors.set(simplified, table.has(simplified) ? [simplified, ...sources] : sources);
  }
  return { table: result, contributors };
}

function compareText(a, b) {
  return a.codePointAt(0) - b.codePointAt(0);
}

module.exports = { addReading, unite, fillFromVariants, simplificationPairs, addSimplifiedForms, compareText };
