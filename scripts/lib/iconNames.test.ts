import { describe, expect, it } from 'vitest';
import { iconNamesInText } from './iconNames';

// The icon font is cut down to these names, so a form the reader misses is an icon that
// disappears from the built program.
describe('icon names in the source', () => {
  it.each([
    ['an icon prop', '<IconButton icon="close" label="Fechar" />', ['close']],
    ['a prop ending in Icon, both branches', "<Button leadingIcon={playing ? 'pause' : 'play_arrow'} />", ['pause', 'play_arrow']],
    ['the name of an Icon', '<Icon name="expand_more" size={18} />', ['expand_more']],
    ['an object property', "const tabs = [{ id: 'a', icon: 'music_note' }, { id: 'b', icon: `menu_book` }];", ['music_note', 'menu_book']],
    ['a destructured default', "function F({ icon = 'add' }) { return null; }", ['add']],
    ['a span of the icon class', '<span className="material-symbols-rounded animate-pulse">\n  texture\n</span>', ['texture']],
    ['a span with a class template', "<span className={`material-symbols-rounded ${c}`}>{on ? 'check' : 'remove'}</span>", ['check', 'remove']],
  ])('reads %s', (_, source, names) => {
    expect(iconNamesInText(source)).toEqual(names);
  });

  it('leaves out names of other things and text that is not a ligature name', () => {
    const source = `
      <Icon name={icon} className="text-white/50" />
      <input name="close" />
      <span className="label">music_note</span>
      <Button icon={undefined}>Salvar</Button>
      const item = { label: 'Fechar janela', icon: 'Fechar janela' };`;
    expect(iconNamesInText(source)).toEqual([]);
  });
});
