; start-up memory check, compare pass: every word pair must hold the high and
; the low byte of its own address in its low bytes; result 0 when all match,
; 5 at the first mismatch, to the test-result handler
        org     $C11A40
        move.b  d0, $300001.l           ; C11A40 watchdog
        move.w  a0, d2                  ; C11A46
        move.w  d2, d3                  ; C11A48
        lsr.w   #8, d2                  ; C11A4A
        move.w  (a0)+, d0               ; C11A4C
        cmp.b   d0, d2                  ; C11A4E
        bne.s   $C11A64                 ; C11A50
        move.w  (a0)+, d0               ; C11A52
        cmp.b   d0, d3                  ; C11A54
        bne.s   $C11A64                 ; C11A56
        dbra    d7, $C11A40             ; C11A58
        moveq   #0, d6                  ; C11A5C
        jmp     $C16ADA.l               ; C11A5E
        moveq   #5, d6                  ; C11A64
        jmp     $C16ADA.l               ; C11A66
