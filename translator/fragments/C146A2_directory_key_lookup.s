; Directory entry with the key $10FDCE-$10FDD0: 8-byte entries (watchdog
; kicked on each) or, with $10FD14 set, 4-byte entries; free entries are
; passed. Found: A0 the entry, D3 = 0; else D3.w = $FFFF.
        org     $C146A2
        moveq   #0, d3                  ; C146A2
        tst.w   $A14(a5)                ; C146A4 4-byte entries?
        bne.w   $C146E6                 ; C146A8
        movea.l $A04(a5), a0            ; C146AC
        move.w  $A08(a5), d7            ; C146B0
        move.b  d0, $300001.l           ; C146B4 watchdog
        move.w  (a0), d1                ; C146BA
        cmpi.b  #$FF, d1                ; C146BC free
        beq.s   $C146DC                 ; C146C0
        move.w  2(a0), d0               ; C146C2
        cmp.b   $ACE(a5), d0            ; C146C6
        bne.s   $C146DC                 ; C146CA
        move.w  4(a0), d0               ; C146CC
        cmp.b   $ACF(a5), d0            ; C146D0
        bne.s   $C146DC                 ; C146D4
        cmp.b   $AD0(a5), d1            ; C146D6
        beq.s   $C146E4                 ; C146DA
        addq.w  #8, a0                  ; C146DC
        dbf     d7, $C146B4             ; C146DE
        move.w  d7, d3                  ; C146E2
        rts                             ; C146E4
        movea.l $A04(a5), a0            ; C146E6
        move.w  $A08(a5), d7            ; C146EA
        move.w  (a0), d1                ; C146EE
        lsr.w   #8, d1                  ; C146F0
        cmpi.b  #$FF, d1                ; C146F2 free
        beq.s   $C14712                 ; C146F6
        move.w  (a0), d0                ; C146F8
        cmp.b   $ACE(a5), d0            ; C146FA
        bne.s   $C14712                 ; C146FE
        move.w  2(a0), d0               ; C14700
        lsr.w   #8, d0                  ; C14704
        cmp.b   $ACF(a5), d0            ; C14706
        bne.s   $C14712                 ; C1470A
        cmp.b   $AD0(a5), d1            ; C1470C
        beq.s   $C1471A                 ; C14710
        addq.w  #4, a0                  ; C14712
        dbf     d7, $C146EE             ; C14714
        move.w  d7, d3                  ; C14718
        rts                             ; C1471A
