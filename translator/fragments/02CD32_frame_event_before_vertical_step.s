; The last word of the instruction before the vertical motion call (read as code from $02CD32
; with the call's words), then the call of routine_002F34 whose return point is $02CD3A.
        org     $02CD32
        .word   $0018                  ; 02CD32 ori.b #$B9,(a0)+ with the call's opcode word
        jsr     $002F34.l              ; 02CD34 vertical motion step
