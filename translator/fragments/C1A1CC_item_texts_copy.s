; Item texts of the list screen: per item its 12-byte text and as many
; further texts as the low nibble of its count byte, the item's kind and
; number recorded at (A6)+, until 16 items or a zero count; then the system
; fix tiles and the interrupts opened before the record load at $C1A200.
        org     $C1A1CC
        move.b  (a2)+, d0               ; C1A1CC
        andi.b  #$0F, d0                ; C1A1CE
        beq.w   $C1A1F6                 ; C1A1D2
        move.l  (a1)+, (a3)+            ; C1A1D6
        move.l  (a1)+, (a3)+            ; C1A1D8
        move.l  (a1)+, (a3)+            ; C1A1DA
        move.l  (a1)+, (a3)+            ; C1A1DC
        move.l  (a1)+, (a3)+            ; C1A1DE
        move.l  (a1)+, (a3)+            ; C1A1E0
        subq.b  #1, d0                  ; C1A1E2
        bne.s   $C1A1DC                 ; C1A1E4
        move.w  d5, (a6)+               ; C1A1E6
        move.w  d6, (a6)+               ; C1A1E8
        addq.b  #1, d5                  ; C1A1EA
        addq.b  #1, d6                  ; C1A1EC
        addq.b  #1, d7                  ; C1A1EE
        cmpi.b  #16, d6                 ; C1A1F0
        bne.s   $C1A1CC                 ; C1A1F4
        move.b  d5, $3A000B.l           ; C1A1F6
        move.w  #$2000, sr              ; C1A1FC
