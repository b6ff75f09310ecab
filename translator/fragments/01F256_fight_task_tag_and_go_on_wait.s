; The new fight task hangs on the frame record and is tagged "FIGHTSYS"; the
; frame record then waits at $01F276 for the go-on flag A5+$5D1.
        org     $01F256
        move.l  #$00108500, 132(a1)     ; 01F256
        move.l  #$46494748, 16(a1)      ; 01F25E "FIGH"
        move.l  #$54535953, 20(a1)      ; 01F266 "TSYS"
        move.l  #$0001F276, $500(a5)    ; 01F26E
        tst.b   $5D1(a5)                ; 01F276
        beq.w   $01F9DE                 ; 01F27A scene tail
        clr.b   $5D1(a5)                ; 01F27E
        move.l  #$0001F28A, $500(a5)    ; 01F282
