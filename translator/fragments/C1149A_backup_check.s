; Backup-RAM check: phase 2 with the lock held open while the game's area is
; saved and the slot steps on; phase 1 when the two slot bytes agree.
        org     $C11498
        filler  2                       ; C11498 the fragment starts at C1149A
        move.b  #2, $A81(a5)            ; C1149A phase
        move.b  #1, $BBF(a5)            ; C114A0 keep backup RAM unlocked
        bsr.w   $C12322                 ; C114A6 save the game's area
        bsr.w   $C123C4                 ; C114AA next slot
        move.b  $D00058.l, d0           ; C114AE
        cmp.b   $D00108.l, d0           ; C114B4
        bne.s   $C114C2                 ; C114BA
        move.b  #1, $A81(a5)            ; C114BC
        clr.b   $BBF(a5)                ; C114C2
        rts                             ; C114C6
