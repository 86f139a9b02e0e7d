// The still picture of a background effect ("/shaders/<id>.webp"), covering its box. When the
// picture cannot be loaded, the preset's two preview colours paint a diagonal gradient with a
// texture icon in its place. Used by "thumb" surfaces and the picker's tiles.
import { useState } from 'react';
import { effectIdOf, previewPicturePath, SHADER_PRESETS } from './shaderPresets';

export function ShaderStill({ shaderId }: { shaderId: string }) {
  const [failed, setFailed] = useState(false);
  const preset = SHADER_PRESETS.find((entry) => entry.id === effectIdOf(shaderId));
  const cover = { position: 'absolute', inset: 0, width: '100%', height: '100%' } as const;
  if (failed) {
    if (!preset) return null;
    const [from, to] = preset.previewColors;
    return (
      <div data-shader-still="fallback" style={{ ...cover, display: 'grid', placeItems: 'center', background: `linear-gradient(135deg, ${from}, ${to})` }}>
        <span className="material-symbols-rounded" style={{ color: '#ffffffb3', fontSize: '6cqw' }} aria-hidden>
          texture
        </span>
      </div>
    );
  }
  return (
    <img
      key={shaderId}
      data-shader-still=""
      src={previewPicturePath(shaderId)}
      alt=""
      draggable={false}
      onError={() => setFailed(true)}
      style={{ ...cover, objectFit: 'cover' }}
    />
  );
}
