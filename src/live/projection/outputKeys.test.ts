import { afterEach, describe, expect, it } from 'vitest';
import { installOutputKeys, outputKeySwitch } from './outputKeys';

afterEach(() => (document.body.innerHTML = ''));

function target(html: string): Element {
  document.body.innerHTML = html;
  return document.querySelector('[data-target]')!;
}

describe('F-keys of the output switches', () => {
  it.each<[string, string, string, string | null]>([
    ['F1 on the page', '<div data-target></div>', 'F1', 'clearText'],
    ['F2 on a button', '<button data-target></button>', 'F2', 'clearBg'],
    ['F3 on the page', '<div data-target></div>', 'F3', 'isLive'],
    ['F1 in a text field', '<input data-target>', 'F1', null],
    ['F2 in a text area', '<textarea data-target></textarea>', 'F2', null],
    ['F3 in an editable area', '<div contenteditable="true"><span data-target></span></div>', 'F3', null],
    ['F4 anywhere', '<div data-target></div>', 'F4', null],
  ])('%s', (_, html, key, expected) => {
    const element = target(html);
    if (html.includes('contenteditable')) Object.defineProperty(element, 'isContentEditable', { value: true });
    expect(outputKeySwitch({ key, target: element, ctrlKey: false, altKey: false, metaKey: false })).toBe(expected);
  });

  it('suppresses the default action of a key it uses', () => {
    const toggled: string[] = [];
    const stop = installOutputKeys(window, (which) => toggled.push(which));
    const used = new KeyboardEvent('keydown', { key: 'F1', cancelable: true });
    const other = new KeyboardEvent('keydown', { key: 'a', cancelable: true });
    window.dispatchEvent(used);
    window.dispatchEvent(other);
    stop();
    window.dispatchEvent(new KeyboardEvent('keydown', { key: 'F1' }));
    expect(toggled).toEqual(['clearText']);
    expect(used.defaultPrevented).toBe(true);
    expect(other.defaultPrevented).toBe(false);
  });
});
