; Directory search: the 8-byte entry whose key bytes (+1, +4, +0) equal the
; key at $10FDCE..$10FDD0; free entries (+0 = $FF) are passed over.
        org     $C1471C
        moveq   #0, d3                  ; C1471C
        movea.l $A04(a5), a0            ; C1471E directory
        move.w  $A08(a5), d7            ; C14722 entries - 1
        move.w  (a0), d1                ; C14726
        lsr.w   #8, d1                  ; C14728
        cmpi.b  #$FF, d1                ; C1472A free
        beq.s   $C1474C                 ; C1472E
        move.w  (a0), d0                ; C14730
        cmp.b   $ACE(a5), d0            ; C14732
        bne.s   $C1474C                 ; C14736
        move.w  4(a0), d0               ; C14738
        lsr.w   #8, d0                  ; C1473C
        cmp.b   $ACF(a5), d0            ; C1473E
        bne.s   $C1474C                 ; C14742
        cmp.b   $AD0(a5), d1            ; C14744
        bne.s   $C1474C                 ; C14748
        rts                             ; C1474A found
        addq.l  #8, a0                  ; C1474C
        dbra    d7, $C14726             ; C1474E
        move.w  d7, d3                  ; C14752
        rts                             ; C14754
