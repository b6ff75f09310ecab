; Frame tail variant: the word at A2 lowered by 8, animation step, hit
; reaction, the collision step when bit 7 of A5+$283C is set; display
; request, or the record's handler again when that step gives Z.
        org     $0236D8
        subq.w  #8, (a2)                ; 0236D8
        jsr     $004D50.l               ; 0236DA
        jsr     $011A54.l               ; 0236E0
        tst.b   $283C(a5)               ; 0236E6 side_flags_c
        bpl.w   $0236FC                 ; 0236EA
        jsr     $013EB8.l               ; 0236EE
        bne.w   $0236FC                 ; 0236F4
        movea.l (a4), a0                ; 0236F8
        jmp     (a0)                    ; 0236FA
        jmp     $00005152.l             ; 0236FC display request
