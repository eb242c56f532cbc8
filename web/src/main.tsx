import { render } from 'preact';

import { App } from './App';
import { loadCore } from './core';
import './style.css';

render(<App coreReady={loadCore()} />, document.getElementById('app')!);
