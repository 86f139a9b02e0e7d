// The largest box of an aspect ratio that fits the area it is placed in, centred. Sized with
// container units, so a resize of the panel costs no script and no second layout.
import type { CSSProperties, ReactNode } from 'react';
import type { AspectRatio } from '../../render/aspectRatio';

export function RatioBox({ ratio, className = '', children, testId }: { ratio: AspectRatio; className?: string; children: ReactNode; testId?: string }) {
  const box: CSSProperties = {
    position: 'relative',
    width: `min(100cqw, calc(100cqh * ${ratio.width} / ${ratio.height}))`,
    aspectRatio: `${ratio.width} / ${ratio.height}`,
  };
  return (
    <div className="flex h-full min-h-0 w-full min-w-0 items-center justify-center" style={{ containerType: 'size' }}>
      <div data-testid={testId} className={className} style={box}>
        {children}
      </div>
    </div>
  );
}
