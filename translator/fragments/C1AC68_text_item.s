; Appends a text item built from the record at A2 to the block at A0.
        org     $C1AC68
        move.w  #$0003, (a0)+           ; C1AC68
        move.w  d5, d0                  ; C1AC6C
        addi.w  #$80, d0                ; C1AC6E four columns right
        move.w  d0, (a0)+               ; C1AC72
        move.w  #$0108, (a0)+           ; C1AC74
        tst.b   3(a2)                   ; C1AC78
        bne.s   attr_ok                 ; C1AC7C
        move.w  #$1108, -2(a0)          ; C1AC7E
attr_ok:
        move.b  1(a2), d0               ; C1AC84
        bsr.w   $C131AA                 ; C1AC88 table conversion
        bsr.w   $C1ACB8                 ; C1AC8C four characters
        move.b  #$2F, -1(a0)            ; C1AC90 '/'
        move.b  2(a2), d0               ; C1AC96
        bsr.w   $C1ACF6                 ; C1AC9A two hex characters
        move.w  #$FF00, (a0)+           ; C1AC9E
        rts                             ; C1ACA2
