; the last word of the instruction before $060020; from $06001E it reads as
; SUBQ.B #4,$6D(A0,D5.W)
        org     $06001E
        .word   $5930                   ; 06001E
