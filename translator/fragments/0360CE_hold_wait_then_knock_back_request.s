; the frame tail until the animation holds, then the other fighter's
; knock-back bit and request $05C9
        org     $0360CE
        move.l  #$000360D4, (a4)        ; 0360CE
        tst.b   124(a4)                 ; 0360D4 hold bit
        bpl.w   $035530                 ; 0360D8 frame tail
        movea.l 182(a4), a0             ; 0360DC other fighter
        ori.b   #$80, 209(a0)           ; 0360E0 knock-back request
        move.w  #$05C9, d0              ; 0360E6
        jsr     $6AA8.w                 ; 0360EA request
