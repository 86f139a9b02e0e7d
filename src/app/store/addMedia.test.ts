// "ADICIONAR" through the store: every picked file uploaded, then appended to the media item as
// it is when the uploads end; one failure leaves the item as it was and tells the operator why.
import { describe, expect, it, vi } from 'vitest';
import { createControlStore } from './createControlStore';
import type { MediaItem, Schedule, ScheduleItem } from '../../model/records';
import { defaultTheme } from '../../model/theme';
import { quietProjectionPorts } from '../../test/quietProjectionPorts';

const media: MediaItem = { id: 7, title: 'Fotos', artist: 'Mídia Local', type: 'media', slides: [{ type: 'image', url: 'https://x/a.png', name: 'a.png' }] };
const schedule: Schedule = {
  id: 's1', name: 'Culto', date: '2026-12-13', songs: [media as ScheduleItem], theme: defaultTheme(),
  createdAt: '2026-12-01T00:00:00.000Z', updatedAt: '2026-12-01T00:00:00.000Z',
};
const file = (name: string, type: string) => Object.assign(new Blob(['x'], { type }), { name });

function setUp(upload: (file: Blob & { name: string }) => Promise<string>) {
  const showError = vi.fn();
  const store = createControlStore({
    startup: { checkSession: () => new Promise<never>(() => {}), closeSplash: null },
    titleBar: { readChangelogSeen: () => null, writeChangelogSeen: () => {} },
    projection: quietProjectionPorts(),
    live: { showError },
  });
  store.setState((shape) => ({ state: { ...shape.state, library: { ...shape.state.library, schedules: [schedule] } } }));
  const { live, library } = store.getState().actions;
  vi.spyOn(library, 'uploadMedia').mockImplementation(upload);
  live.openSchedule('s1');
  const item = () => store.getState().state.library.workingItems[0] as MediaItem;
  return { store, live, item, showError };
}

describe('adding pictures and videos to a media item', () => {
  it('appends every file, typed by its MIME type, to the item as it is when the uploads end', async () => {
    let release = () => {};
    const gate = new Promise<void>((resolve) => (release = resolve));
    const { store, live, item } = setUp(async (picked) => {
      await gate;
      return `https://storage/${picked.name}`;
    });
    const adding = live.addMediaFiles(7, [file('b.mp4', 'video/mp4'), file('c.jpg', 'image/jpeg')]);
    expect(store.getState().state.live.uploadingMedia).toBe(true);
    live.updateItem({ ...item(), title: 'Fotos do culto' });
    release();
    await adding;
    expect(item().title).toBe('Fotos do culto');
    expect(item().slides.map((slide) => [slide.type, slide.url, slide.name])).toEqual([
      ['image', 'https://x/a.png', 'a.png'],
      ['video', 'https://storage/b.mp4', 'b.mp4'],
      ['image', 'https://storage/c.jpg', 'c.jpg'],
    ]);
    expect(store.getState().state.live.uploadingMedia).toBe(false);
  });

  it('a failed upload leaves the item unchanged, shows the message and frees the button', async () => {
    const { store, live, item, showError } = setUp(async (picked) => {
      if (picked.name === 'c.jpg') throw new Error('Sem conexão com o servidor.');
      return `https://storage/${picked.name}`;
    });
    await live.addMediaFiles(7, [file('b.png', 'image/png'), file('c.jpg', 'image/jpeg')]);
    expect(item().slides).toHaveLength(1);
    expect(showError).toHaveBeenCalledWith('Erro ao adicionar mídia local: Sem conexão com o servidor.');
    expect(store.getState().state.live.uploadingMedia).toBe(false);
  });
});
