// The grey look of disabled pictures: the picture's luminance, its alpha kept.
#ifdef GL_ES
precision mediump float;
#endif

varying vec2 v_texCoord;
varying vec4 v_fragmentColor;

uniform sampler2D u_texture;

void main() {
    vec4 c = texture2D(u_texture, v_texCoord) * v_fragmentColor;
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(vec3(grey), c.a);
}
