; Reads a word through the port pair at A1-2/A1 and appends it at A0 as four
; hexadecimal characters, high byte first.
        org     $C16590
        move.w  d3, -2(a1)              ; C16590 address
        nop                             ; C16594 wait for the port
        nop                             ; C16596
        nop                             ; C16598
        exg     d2, d2                  ; C1659A
        exg     d2, d2                  ; C1659C
        move.w  (a1), d2                ; C1659E
        move.w  d2, d0                  ; C165A0
        lsr.w   #8, d0                  ; C165A2 high byte
        bsr.s   $C165A8                 ; C165A4
        move.w  d2, d0                  ; C165A6 low byte
        bsr.w   $C183E2                 ; C165A8 two hex characters
        move.b  d0, (a0)+               ; C165AC
        move.b  d1, (a0)+               ; C165AE
        rts                             ; C165B0
