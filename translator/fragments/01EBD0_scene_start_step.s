; scene start: task system reset, sprites cleared, request 8 twice, then the
; round-state reset as the frame handler
        org     $01EBD0
        jsr     $2B54.w                 ; 01EBD0
        jsr     $00C004C8.l             ; 01EBD4
        move.w  #8, d0                  ; 01EBDA
        jsr     $6AA8.w                 ; 01EBDE
        move.w  #8, d0                  ; 01EBE2
        jsr     $6AA8.w                 ; 01EBE6
        move.l  #$0001EBF4, $500(a5)    ; 01EBEA
        rts                             ; 01EBF2
