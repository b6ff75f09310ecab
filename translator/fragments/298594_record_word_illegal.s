; record word read as code: an illegal word
        org     $298594
        .word   $4AFC                  ; 298594 illegal
