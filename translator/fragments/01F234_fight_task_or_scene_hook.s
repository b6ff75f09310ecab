; play mode 5 or a one-shot request in A5+$5D1: the fight task $020BBC at
; priority $3500; else the scene hook
        org     $01F234
        cmpi.b  #5, $2842(a5)           ; 01F234
        beq.s   $01F248                 ; 01F23A
        tst.b   $5D1(a5)                ; 01F23C
        beq.w   $01F9DE                 ; 01F240
        clr.b   $5D1(a5)                ; 01F244
        lea     $020BBC(pc), a0         ; 01F248
        move.w  #$3500, d0              ; 01F24C
        jsr     $00002BB8.l             ; 01F250
