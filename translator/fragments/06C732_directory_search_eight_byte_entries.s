; directory search over 8-byte entries: byte 1 ($FF = empty) against key c,
; byte 3 against key a, byte 5 against key b, with a watchdog kick per entry;
; D3.w = $FFFF when no entry matches
        org     $06C732
        movea.l $A04(a5), a0            ; 06C732
        move.w  $A08(a5), d7            ; 06C736
        move.b  d0, $300001.l           ; 06C73A watchdog
        move.w  (a0), d1                ; 06C740
        cmpi.b  #$FF, d1                ; 06C742 empty entry
        beq.s   $06C764                 ; 06C746
        move.w  2(a0), d0               ; 06C748
        cmp.b   $ACE(a5), d0            ; 06C74C
        bne.s   $06C764                 ; 06C750
        move.w  4(a0), d0               ; 06C752
        cmp.b   $ACF(a5), d0            ; 06C756
        bne.s   $06C764                 ; 06C75A
        cmp.b   $AD0(a5), d1            ; 06C75C
        bne.s   $06C764                 ; 06C760
        rts                             ; 06C762 found
        addq.l  #8, a0                  ; 06C764
        dbra    d7, $06C73A             ; 06C766
        move.w  d7, d3                  ; 06C76A none
        rts                             ; 06C76C
