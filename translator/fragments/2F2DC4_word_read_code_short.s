; word read as code: a short call to an odd address
        org     $2F2DC4
        .word   $615F                  ; 2F2DC4 bsr.s $2F2E25
