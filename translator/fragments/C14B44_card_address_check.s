; memory card check, byte-wide card: the address check pass; each pair of
; words must hold bits 8-15 and 0-7 of its own address in their low bytes
        org     $C14B44
        move.b  d0, $300001.l           ; C14B44 watchdog
        move.w  a0, d3                  ; C14B4A
        move.w  d3, d2                  ; C14B4C
        lsr.w   #8, d2                  ; C14B4E
        move.w  (a0)+, d0               ; C14B50
        cmp.b   d2, d0                  ; C14B52
        bne.w   $C14B66                 ; C14B54
        move.w  (a0)+, d0               ; C14B58
        cmp.b   d3, d0                  ; C14B5A
        bne.w   $C14B66                 ; C14B5C
        dbf     d7, $C14B44             ; C14B60
        rts                             ; C14B64
        moveq   #0, d6                  ; C14B66
        rts                             ; C14B68
