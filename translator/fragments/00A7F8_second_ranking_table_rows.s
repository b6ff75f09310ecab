; rows of the second ranking table: the first entry's row (three initials, or one when bit 7 of
; its second byte is set), then the second entry's row
        org     $00A7F8
        lea     -$7FA6(a5), a2          ; 00A7F8
        .word   $223C, $0000, $0000     ; 00A7FC move.l #0, d1
        moveq   #2, d6                  ; 00A802
        lea     $0000A978.l, a3         ; 00A804
        tst.b   1(a2)                   ; 00A80A
        bpl.s   $00A818                 ; 00A80E
        moveq   #0, d6                  ; 00A810
        lea     $0000A98A.l, a3         ; 00A812
        bsr.w   $00A836                 ; 00A818
        lea     -$7F9C(a5), a2          ; 00A81C
        .word   $223C, $0000, $0000     ; 00A820 move.l #0, d1
        .word   $2E3C, $0000, $0003     ; 00A826 move.l #3, d7
        move.w  #7, d5                  ; 00A82C
        bsr.w   $00A8A8                 ; 00A830
        rts                             ; 00A834
