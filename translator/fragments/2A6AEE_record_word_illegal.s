; record word read as code: an illegal word
        org     $2A6AEE
        .word   $4AFC                  ; 2A6AEE illegal
