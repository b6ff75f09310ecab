; Memory viewer: the address and the digit marker shown; left/right move
; the digit (0-4, wrapping), up/down step the 24-bit address by the digit's
; step from the table at $C1642E; button C dumps 8 rows of 16 bytes from
; the address into an inline block of the fix-layer list.
        org     $C163C8
        lea     $A5F(a5), a1            ; C163C8
        bsr.w   $C16A48                 ; C163CC address shown
        bsr.w   $C16926                 ; C163D0 digit marker
        moveq   #$C, d3                 ; C163D4 left, right
        and.b   $A98(a5), d3            ; C163D6
        beq.s   $C163FE                 ; C163DA
        moveq   #1, d2                  ; C163DC
        btst    #3, d3                  ; C163DE right
        bne.s   $C163E6                 ; C163E2
        moveq   #-1, d2                 ; C163E4
        add.w   $A76(a5), d2            ; C163E6
        bpl.s   $C163F0                 ; C163EA
        moveq   #4, d2                  ; C163EC
        bra.s   $C163F8                 ; C163EE
        cmpi.w  #5, d2                  ; C163F0
        bcs.s   $C163F8                 ; C163F4
        moveq   #0, d2                  ; C163F6
        move.w  d2, $A76(a5)            ; C163F8
        rts                             ; C163FC
        moveq   #3, d3                  ; C163FE up, down
        and.b   $A98(a5), d3            ; C16400
        beq.s   $C16442                 ; C16404
        move.l  $A5E(a5), d0            ; C16406
        move.w  $A76(a5), d2            ; C1640A
        add.w   d2, d2                  ; C1640E
        add.w   d2, d2                  ; C16410
        move.l  $C1642E(pc,d2.w), d2    ; C16412 step of the digit
        btst    #0, d3                  ; C16416 up
        beq.s   $C1641E                 ; C1641A
        neg.l   d2                      ; C1641C
        add.l   d2, d0                  ; C1641E
        andi.l  #$FFFFFF, d0            ; C16420
        move.l  d0, $A5E(a5)            ; C16426
        rts                             ; C1642A
        filler  22                      ; C1642C the step table at $C1642E
        btst    #6, $A98(a5)            ; C16442 button C
        bne.s   $C1644C                 ; C16448
        rts                             ; C1644A
        movea.l $A5E(a5), a1            ; C1644C
        movea.l $ABE(a5), a0            ; C16450
        clr.l   (a0)+                   ; C16454 inline block
        move.l  #$0001F0FF, (a0)+       ; C16456 bytes up to $FF, tiles $F0xx
        move.w  #$2002, (a0)+           ; C1645C modulo $20
        move.l  #$37070, (a0)+          ; C16460 VRAM $7070
        moveq   #7, d7                  ; C16466
        move.w  #7, (a0)+               ; C16468 row: inline data
        moveq   #3, d6                  ; C1646C
        bsr.w   $C16AAA                 ; C1646E
        bsr.w   $C16AAA                 ; C16472
        move.b  #$20, (a0)+             ; C16476
        dbf     d6, $C1646E             ; C1647A
        move.b  #$FF, -1(a0)            ; C1647E
        move.l  #$50001, (a0)+          ; C16484 next row
        dbf     d7, $C16468             ; C1648A
        subq.l  #4, a0                  ; C1648E
        clr.w   (a0)+                   ; C16490 end of block
        move.l  a0, $ABE(a5)            ; C16492
        rts                             ; C16496
