; direction code away from the record at A3 into the byte at A6
        org     $0260E0
        bsr.w   $02677C                 ; 0260E0
