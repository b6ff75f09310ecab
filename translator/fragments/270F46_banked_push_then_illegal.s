; banked data run as code: the word at A4+$1000 pushed, then an illegal word
        org     $270F46
        move.w  $1000(a4), -(a7)        ; 270F46
        .word   $4AFC                   ; 270F4A illegal
