'use strict';
// Record order for psy.dat, learned from poem usage: the tone class a
// character takes at strict positions decides which class comes last; within
// a class, the group it rhymes in most often comes last.

const { toneCodeOfGroup } = require('./pingshui');
const { toneVotes, rhymeCounts, forEachInferredTone } = require('./usage');

// The corpus lookups a reading table offers.
function corpusView(table) {
  const classesOf = (character) => new Set([...(table.get(character) || new Map()).keys()].map(toneCodeOfGroup));
  return {
    classesOf,
    toneOf(character) {
      const classes = classesOf(character);
      return classes.size === 1 ? [...classes][0] : undefined;
    },
    groupsOf: (character) => [...(table.get(character) || new Map()).keys()],
  };
}

function learnUsage(poems, table) {
  const view = corpusView(table);
  return { votes: toneVotes(poems, view.toneOf), rhymes: rhymeCounts(poems, view.groupsOf) };
}

function sumOf(counts) {
  return [...(counts || new Map()).values()].reduce((a, b) => a + b, 0);
}

// groupScore(character, group) → [tone votes, rhyme count], from the first
// usage (in `usages` order) that has any evidence for the character.
// `contributors` names the characters whose usage stands for a simplified
// form that merges several traditional ones.
function makeGroupScore(table, contributors, usages) {
  const view = corpusView(table);
  const votesFor = (character, toneClass, usage) => {
    const classes = view.classesOf(character);
    if (classes.size === 1) return classes.has(toneClass) ? sumOf(usage.votes.get(character)) : 0;
    return (usage.votes.get(character) || new Map()).get(toneClass) || 0;
  };
  const firstWithEvidence = (sources, evidence) => usages.find((usage) => sources.some((u) => evidence(u, usage) > 0));
  return (character, group) => {
    const sources = contributors.get(character) || [character];
    const toneClass = toneCodeOfGroup(group);
    const toneUsage = firstWithEvidence(sources, (u, usage) => sumOf(usage.votes.get(u)));
    const rhymeUsage = firstWithEvidence(sources, (u, usage) => sumOf(usage.rhymes.get(u)));
    const tone = toneUsage ? sources.reduce((sum, u) => sum + votesFor(u, toneClass, toneUsage), 0) : 0;
    const rhyme = rhymeUsage ? sources.reduce((sum, u) => sum + ((rhymeUsage.rhymes.get(u) || new Map()).get(group) || 0), 0) : 0;
    return [tone, rhyme];
  };
}

const CLEAR_MINIMUM_OCCURRENCES = 5;
const CLEAR_SHARE = 2 / 3;

// For characters with both tone classes in `records`: how many have their
// last record in the tone class that the strict positions of `poems` give
// them most often (ties left out), how many occurrences agree, and the same
// for "clear" characters (enough occurrences, one class in two thirds).
function measureToneOrder(poems, table, records) {
  const view = corpusView(table);
  const lastTone = new Map();
  const classes = new Map();
  for (const [character, , tone] of records) {
    lastTone.set(character, Number(tone));
    if (!classes.has(character)) classes.set(character, new Set());
    classes.get(character).add(tone);
  }
  const inferred = new Map();
  forEachInferredTone(poems, view.toneOf, (character, tone) => {
    if (!classes.has(character) || classes.get(character).size < 2) return;
    if (!inferred.has(character)) inferred.set(character, [0, 0]);
    ++inferred.get(character)[tone];
  });
  const result = {
    minimumOccurrences: CLEAR_MINIMUM_OCCURRENCES,
    characters: 0, agreeingCharacters: 0, occurrences: 0, agreeingOccurrences: 0,
    clear: { characters: 0, agreeing: 0, disagreeing: [] },
  };
  for (const [character, counts] of [...inferred].sort()) {
    const last = lastTone.get(character);
    const total = counts[0] + counts[1];
    result.occurrences += total;
    result.agreeingOccurrences += counts[last];
    if (counts[0] === counts[1]) continue;
    const majority = counts[0] > counts[1] ? 0 : 1;
    ++result.characters;
    if (last === majority) ++result.agreeingCharacters;
    if (total < CLEAR_MINIMUM_OCCURRENCES || counts[majority] < CLEAR_SHARE * total) continue;
    ++result.clear.characters;
    if (last === majority) ++result.clear.agreeing;
    else result.clear.disagreeing.push(`${character}(${counts[0]}:${counts[1]})`);
  }
  return result;
}

module.exports = { learnUsage, makeGroupScore, measureToneOrder, corpusView };
