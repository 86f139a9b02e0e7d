// The alignment pattern drawn on the whole canvas while the test pattern is on: grid lines to
// line projectors up, diagonals and a circle to see keystone and stretch, and a grey ramp to
// judge the blend seams.
const FINE_STEP = 60;
const COARSE_STEP = 240;

export function TestPattern({ width, height }: { width: number; height: number }) {
  const lines = (step: number, length: number) => Array.from({ length: Math.floor(length / step) + 1 }, (_, i) => i * step);
  const ramp = height * 0.06;
  return (
    <svg width={width} height={height} viewBox={`0 0 ${width} ${height}`} style={{ display: 'block' }} data-testid="padrao-de-teste">
      <defs>
        <linearGradient id="hp-ramp" x1="0" x2="1" y1="0" y2="0">
          <stop offset="0" stopColor="#000000" />
          <stop offset="1" stopColor="#ffffff" />
        </linearGradient>
      </defs>
      <rect width={width} height={height} fill="#7f7f7f" />
      {[
        { step: FINE_STEP, stroke: 'rgba(0,0,0,0.18)', strokeWidth: 1 },
        { step: COARSE_STEP, stroke: 'rgba(0,0,0,0.55)', strokeWidth: 2 },
      ].map(({ step, stroke, strokeWidth }) => (
        <g key={step} stroke={stroke} strokeWidth={strokeWidth}>
          {lines(step, width).map((x) => <line key={`x${x}`} x1={x} y1={0} x2={x} y2={height} />)}
          {lines(step, height).map((y) => <line key={`y${y}`} x1={0} y1={y} x2={width} y2={y} />)}
        </g>
      ))}
      <g stroke="#ef4444" strokeWidth={3}>
        <line x1={0} y1={0} x2={width} y2={height} />
        <line x1={width} y1={0} x2={0} y2={height} />
      </g>
      <circle cx={width / 2} cy={height / 2} r={0.4 * height} fill="none" stroke="#facc15" strokeWidth={3} />
      <g stroke="#facc15" strokeWidth={2}>
        <line x1={width / 2} y1={0} x2={width / 2} y2={height} />
        <line x1={0} y1={height / 2} x2={width} y2={height / 2} />
      </g>
      <rect x={0} y={height - ramp} width={width} height={ramp} fill="url(#hp-ramp)" />
      <text x={24} y={56} fill="#ffffff" fontSize={40} fontWeight={700} fontFamily="Inter, sans-serif">{`CANVAS ${width}×${height}`}</text>
    </svg>
  );
}
