import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { installFileAccess } from '../lib/fileAccess';
import { StoreProvider } from '../lib/store/StoreProvider';
import type { Schedule, ScheduleItem } from '../model/records';
import { defaultTheme } from '../model/theme';
import { memoryFiles } from '../test/memoryFiles';
import { openedControlStore } from '../test/openedControlStore';
import { StylePanel } from '../live/style/StylePanel';

const items: ScheduleItem[] = [
  { id: 1, title: 'Santo', artist: 'Coral', slides: ['Santo, santo'] },
  { id: 2, title: 'Aleluia', artist: '', slides: ['Aleluia'] },
];
const schedule: Schedule = {
  id: 's1', name: 'Culto', date: '2026-03-15', songs: items, theme: defaultTheme(), createdAt: '2026-03-01T00:00:00.000Z', updatedAt: '2026-03-01T00:00:00.000Z',
};

function renderPanel() {
  const store = openedControlStore(schedule);
  render(<StoreProvider store={store}><StylePanel /></StoreProvider>);
  const library = () => store.getState().state.library;
  return { itemTheme: (index: number) => library().workingItems[index].theme, library };
}

const type = (label: string, text: string) => fireEvent.change(screen.getByRole('textbox', { name: label }), { target: { value: text } });

afterEach(() => {
  installFileAccess(null);
  vi.restoreAllMocks();
});

describe('the style panel', () => {
  it('puts only whole colours and numbers on the air, on the selected item', () => {
    const { itemTheme, library } = renderPanel();
    type('Cor do Texto', '#FACC1');
    type('Tamanho', '');
    expect(itemTheme(0)).toBeUndefined();
    type('Cor do Texto', '#FACC15');
    type('Tamanho', '0');
    expect(itemTheme(0)).toMatchObject({ textColor: '#FACC15', fontSize: 1 });
    expect(itemTheme(1)).toBeUndefined();

    // One step per two pixels dragged sideways, from the value the drag started at.
    const handle = screen.getAllByTitle('Arraste horizontalmente para mudar')[2];
    fireEvent.pointerDown(handle, { clientX: 100, pointerId: 1 });
    fireEvent.pointerMove(handle, { clientX: 107, pointerId: 1 });
    fireEvent.pointerUp(handle, { pointerId: 1 });
    fireEvent.pointerMove(handle, { clientX: 140, pointerId: 1 });
    expect(itemTheme(0)?.letterSpacing).toBe(1.5);

    fireEvent.click(screen.getByRole('button', { name: 'Fundo: #1F413D | Texto: #FACC15' }));
    expect(itemTheme(0)).toMatchObject({ backgroundColor: '#1F413D', textColor: '#FACC15' });
    fireEvent.click(screen.getByRole('button', { name: 'Aplicar a Todos' }));
    expect([itemTheme(1)?.backgroundColor, library().theme.backgroundColor]).toEqual(['#1F413D', '#1F413D']);
  });

  it('reports a theme the file did not take, and saving again makes no second entry', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const access = memoryFiles({}, '/docs');
    const { files } = access;
    const writeTextFile = access.writeTextFile;
    let refuse = true;
    access.writeTextFile = async (path, text) => {
      if (refuse && path.endsWith('temas.json') && path in files) throw new Error('disco cheio');
      await writeTextFile(path, text);
    };
    installFileAccess(access);
    renderPanel();
    fireEvent.click(screen.getByRole('button', { name: 'Salvar Tema' }));
    const dialog = screen.getByRole('dialog', { name: 'Salvar Tema Predefinido' });
    type('Nome do Tema *', '  ');
    expect(within(dialog).getByRole('button', { name: 'Salvar Tema' }).hasAttribute('disabled')).toBe(true);
    type('Nome do Tema *', ' Família ');
    await act(async () => fireEvent.click(within(dialog).getByRole('button', { name: 'Salvar Tema' })));
    expect(within(dialog).getByRole('alert').textContent).toBe('Não foi possível salvar o tema no arquivo local.');

    refuse = false;
    await act(async () => fireEvent.click(within(dialog).getByRole('button', { name: 'Salvar Tema' })));
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(screen.getByRole('status').textContent).toContain('Tema "Família" salvo em Meus Temas!');
    expect(JSON.parse(files['/docs/HinovaPro/temas/temas.json']).map((entry: { name: string }) => entry.name)).toEqual(['Família']);
  });
});
