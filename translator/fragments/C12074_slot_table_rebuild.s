; backup-RAM slot table at A4-$7E9C rebuilt: eight free entries, then the items
; of the list at A2 whose key is non-zero and missing from the list at A3
        org     $C12074
        lea     -$7E9C(a4), a0          ; C12074
        moveq   #7, d7                  ; C12078
        move.l  #$0000FFFF, (a0)+       ; C1207A
        clr.l   (a0)+                   ; C12080
        dbra    d7, $C1207A             ; C12082
        lea     -$7E9C(a4), a0          ; C12086
        moveq   #0, d7                  ; C1208A
        move.w  0(a2,d7.w), d0          ; C1208C
        beq.w   $C120AC                 ; C12090
        moveq   #0, d6                  ; C12094
        cmp.w   0(a3,d6.w), d0          ; C12096
        beq.w   $C120AC                 ; C1209A
        addq.w  #4, d6                  ; C1209E
        cmp.w   d4, d6                  ; C120A0
        bne.s   $C12096                 ; C120A2
        move.l  0(a2,d7.w), (a0)+       ; C120A4
        move.l  32(a2,d7.w), (a0)+      ; C120A8
        addq.w  #4, d7                  ; C120AC
        cmp.w   d4, d7                  ; C120AE
        bne.s   $C1208C                 ; C120B0
        rts                             ; C120B2
