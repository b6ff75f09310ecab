; two background records slid up by 1/32 pixel a frame until the first
; passes -64, then both held at -64; the task ends once the choice is negative
        org     $05C394
        subi.l  #$00000800, $31CE(a5)   ; 05C394
        subi.l  #$00000800, $32CE(a5)   ; 05C39C
        cmpi.w  #$FFC0, $31CE(a5)       ; 05C3A4
        bge.s   $05C3BE                 ; 05C3AA
        move.w  #$FFC0, $31CE(a5)       ; 05C3AC
        move.w  #$FFC0, $32CE(a5)       ; 05C3B2
        move.l  #$0005C3BE, (a4)        ; 05C3B8
        tst.w   $5D2(a5)                ; 05C3BE
        bpl.s   $05C3CA                 ; 05C3C2
        move.l  #$00002C2C, (a4)        ; 05C3C4 task free next frame
        rts                             ; 05C3CA
