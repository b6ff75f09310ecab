; sequence timer counted up; its low bit decides between returning and the
; next request (at $000B7A)
        org     $000B6E
        addq.w  #1, $10FCDC.l           ; 000B6E
        move.w  $10FCDC.l, d0           ; 000B74
