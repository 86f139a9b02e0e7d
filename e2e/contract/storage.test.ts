// Media uploads to the "media" bucket and public reads with Range, through the real client.
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { SupabaseClient } from '@supabase/supabase-js';
import { newClient, signedInClient, startBackend, type Backend } from './support/backend';
import { NOT_SIGNED_IN, uploadMedia } from '../../src/data/sync/mediaUpload';
import { supabaseSyncBackend } from '../../src/data/sync/syncBackend';

let backend: Backend;
let user: { client: SupabaseClient; userId: string };
beforeAll(async () => {
  backend = await startBackend();
  user = await signedInClient(backend);
});
afterAll(async () => {
  await backend?.stop();
});

const bytes = new Uint8Array(Array.from({ length: 1000 }, (_, i) => i % 251));

describe('media bucket', () => {
  it('uploads a file as the app does and serves it publicly with ranges', async () => {
    const path = `${user.userId}/${crypto.randomUUID()}.mp4`;
    const file = new File([bytes], 'fundo.mp4', { type: 'video/mp4' });
    const { data, error } = await user.client.storage
      .from('media')
      .upload(path, file, { cacheControl: '3600', upsert: false });
    expect(error).toBeNull();
    expect(data).toMatchObject({ path, fullPath: `media/${path}` });

    const url = user.client.storage.from('media').getPublicUrl(path).data.publicUrl;
    const whole = await fetch(url);
    expect(whole.status).toBe(200);
    expect(whole.headers.get('content-type')).toBe('video/mp4');
    expect(whole.headers.get('cache-control')).toBe('max-age=3600');
    expect(whole.headers.get('accept-ranges')).toBe('bytes');
    expect(new Uint8Array(await whole.arrayBuffer())).toEqual(bytes);

    const part = await fetch(url, { headers: { Range: 'bytes=100-199' } });
    expect(part.status).toBe(206);
    expect(part.headers.get('content-range')).toBe('bytes 100-199/1000');
    expect(new Uint8Array(await part.arrayBuffer())).toEqual(bytes.slice(100, 200));

    const tail = await fetch(url, { headers: { Range: 'bytes=-10' } });
    expect(new Uint8Array(await tail.arrayBuffer())).toEqual(bytes.slice(990));
    expect((await fetch(url, { headers: { Range: 'bytes=5000-' } })).status).toBe(416);

    const head = await fetch(url, { method: 'HEAD' });
    expect(head.headers.get('content-length')).toBe('1000');
  });

  it('refuses a second upload of the same path unless upsert is asked', async () => {
    const path = `${user.userId}/musica 1.mp3`;
    const first = await user.client.storage.from('media').upload(path, new Blob(['a'], { type: 'audio/mpeg' }));
    expect(first.error).toBeNull();
    const again = await user.client.storage.from('media').upload(path, new Blob(['b']));
    expect(again.error?.message).toBe('The resource already exists');
    expect((again.error as { statusCode?: string }).statusCode).toBe('409');

    const replaced = await user.client.storage.from('media').upload(path, 'novo conteúdo', {
      upsert: true,
      contentType: 'text/plain',
    });
    expect(replaced.error).toBeNull();
    const served = await fetch(user.client.storage.from('media').getPublicUrl(path).data.publicUrl);
    expect(await served.text()).toBe('novo conteúdo');
  });

  it.each([
    ['outside the user\u2019s folder', 'media', () => `outro/${crypto.randomUUID()}.png`, '403'],
    ['to an unknown bucket', 'fotos', () => `${user.userId}/a.png`, '404'],
  ])('refuses an upload %s', async (_name, bucket, path, statusCode) => {
    const { error } = await user.client.storage.from(bucket).upload(path(), new Blob(['x']));
    expect((error as { statusCode?: string }).statusCode).toBe(statusCode);
  });

  it('answers a missing object with the storage error shape', async () => {
    const missing = await fetch(`${backend.url}/storage/v1/object/public/media/${user.userId}/nada.png`);
    expect(missing.status).toBe(400);
    expect(await missing.json()).toMatchObject({ statusCode: '404', message: 'Object not found' });
  });

  it('the program\u2019s upload keeps the extension\u2019s letters and digits, under the user\u2019s folder, at a working public address', async () => {
    const file = new File([bytes], '../outro/capa final.p#n?g', { type: 'image/png' });
    const address = await uploadMedia(supabaseSyncBackend(user.client), file);
    const prefix = `${backend.url}/storage/v1/object/public/media/${user.userId}/`;
    expect(address.startsWith(prefix)).toBe(true);
    expect(address.slice(prefix.length)).toMatch(/^[0-9a-f-]{36}\.png$/);
    const served = await fetch(address);
    expect([served.status, served.headers.get('content-type')]).toEqual([200, 'image/png']);
    expect(new Uint8Array(await served.arrayBuffer())).toEqual(bytes);
  });

  it('the program\u2019s upload without a signed-in user is refused before any request', async () => {
    await expect(uploadMedia(supabaseSyncBackend(newClient(backend)), new File(['x'], 'a.png'))).rejects.toThrow(NOT_SIGNED_IN);
  });
});
