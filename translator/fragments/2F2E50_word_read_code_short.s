; word read as code: a short call to an odd address
        org     $2F2E50
        .word   $6187                  ; 2F2E50 bsr.s $2F2DD9
