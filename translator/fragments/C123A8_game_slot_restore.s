; The selected game slot restored: its identifier to $10FD84, its saved
; game RAM copied back from the block area (the watchdog kicked on every
; byte), its 16-byte record to $10FD84-$10FD93; identifier 5 with the byte
; $D00046 set marks $10FD8A.
        org     $C123A8
        move.b  d0, $3A001D.l           ; C123A8 backup RAM unlocked
        lea     $D08000.l, a4           ; C123AE
        lea     -$7EDC(a4), a2          ; C123B4 slot table $D00124
        move.b  -$7EF8(a4), d5          ; C123B8 selected slot
        move.b  d5, -$7EF7(a4)          ; C123BC
        bra.w   $C1241E                 ; C123C0
        filler  90                      ; C123C4 the slot step
; the restore shared with the slot change from $C1241E
        moveq   #0, d0                  ; C1241E
        move.b  -$7EF8(a4), d0          ; C12420
        add.w   d0, d0                  ; C12424
        add.w   d0, d0                  ; C12426
        move.w  0(a2,d0.w), $A84(a5)    ; C12428 game id
        move.w  2(a2,d0.w), d6          ; C1242E
        andi.w  #$FF, d6                ; C12432 block number
        move.w  d6, d0                  ; C12436
        ror.w   #4, d0                  ; C12438
        addi.l  #$D00320, d0            ; C1243A
        movea.l d0, a0                  ; C12440 saved game RAM
        movea.l $10E.w, a1              ; C12442 game RAM area
        moveq   #0, d0                  ; C12446
        move.w  $112.w, d0              ; C12448 its size
        lea     0(a1,d0.l), a2          ; C1244C
        move.b  d0, $300001.l           ; C12450 watchdog
        move.b  (a0)+, (a1)+            ; C12456
        cmpa.l  a2, a1                  ; C12458
        bcs.s   $C12450                 ; C1245A
        move.w  d6, d0                  ; C1245C
        lsl.w   #4, d0                  ; C1245E
        lea     -$7DE0(a4), a1          ; C12460 block records $D00220
        adda.w  d0, a1                  ; C12464
        lea     $A84(a5), a0            ; C12466
        move.w  $A84(a5), d0            ; C1246A
        move.l  (a1)+, (a0)+            ; C1246E
        move.l  (a1)+, (a0)+            ; C12470
        move.l  (a1)+, (a0)+            ; C12472
        move.l  (a1)+, (a0)+            ; C12474
        cmpi.w  #5, d0                  ; C12476
        bne.s   $C12488                 ; C1247A
        tst.b   -$7FBA(a4)              ; C1247C $D00046
        beq.s   $C12488                 ; C12480
        move.b  #1, $A8A(a5)            ; C12482
        bsr.w   $C12506                 ; C12488
