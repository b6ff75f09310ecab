; memory-card frame record writer: block header, then the 4-byte entry of the running frame
        org     $04F3A2
        move.w  96(a4), d0              ; 04F3A2 block number
        bsr.w   $04F95E                 ; 04F3A6 block base
        clr.b   $3A0005.l               ; 04F3AA
        clr.b   $3A0017.l               ; 04F3B0
        move.w  112(a4), (a0)           ; 04F3B6
        move.w  114(a4), 2(a0)          ; 04F3BA
        clr.b   $3A0015.l               ; 04F3C0
        clr.b   $3A0007.l               ; 04F3C6
        move.w  96(a4), d0              ; 04F3CC
        move.w  118(a4), d1             ; 04F3D0
        move.w  128(a4), d2             ; 04F3D4
        bsr.w   $04F96E                 ; 04F3D8 frame entry address
        clr.b   $3A0005.l               ; 04F3DC
        clr.b   $3A0017.l               ; 04F3E2
        moveq   #0, d1                  ; 04F3E8
        move.w  212(a4), d1             ; 04F3EA
        andi.w  #1, d1                  ; 04F3EE
        ror.b   #1, d1                  ; 04F3F2 bit 0 to bit 7
        moveq   #0, d0                  ; 04F3F4
        move.b  25(a4), d0              ; 04F3F6
        btst    #6, d0                  ; 04F3FA
        beq.s   $04F406                 ; 04F3FE
        neg.w   d0                      ; 04F400
        bset    #6, d1                  ; 04F402
        andi.w  #$3F, d0                ; 04F406
        or.b    d0, d1                  ; 04F40A
        move.b  d1, 202(a4)             ; 04F40C
        moveq   #0, d1                  ; 04F410
        move.w  216(a4), d1             ; 04F412
        andi.w  #1, d1                  ; 04F416
        ror.b   #1, d1                  ; 04F41A
        moveq   #0, d0                  ; 04F41C
        move.b  29(a4), d0              ; 04F41E
        btst    #6, d0                  ; 04F422
        beq.s   $04F42E                 ; 04F426
        neg.w   d0                      ; 04F428
        bset    #6, d1                  ; 04F42A
        andi.w  #$3F, d0                ; 04F42E
        or.b    d0, d1                  ; 04F432
        move.b  d1, 203(a4)             ; 04F434
        move.w  214(a4), d1             ; 04F438
        andi.w  #$FE00, d1              ; 04F43C
        move.w  120(a4), d0             ; 04F440
        andi.w  #$01FF, d0              ; 04F444
        or.w    d0, d1                  ; 04F448
        move.w  d1, 204(a4)             ; 04F44A
        move.w  202(a4), (a0)           ; 04F44E
        move.w  204(a4), 2(a0)          ; 04F452
        clr.b   $3A0015.l               ; 04F458
        clr.b   $3A0007.l               ; 04F45E
        rts                             ; 04F464
