; An entry inside an instruction: from $010902 the immediate of the move
; decodes as NOP and RTS.
        org     $010900
        move.l  #$4E714E75, d0
